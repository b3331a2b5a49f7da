"""What the web remote's end-to-end tests share: a desk of its own on the emulated card with the remote's
module beside it, the remote on at a free loopback port, and clients of the page's protocol
(python3-websockets, from Debian's python3)."""

import asyncio
import json
import os
import shutil
import socket
import subprocess
import sys

from orvalo_e2e import PATIENCE, SYSTEM_PYTHON, ProgramFolder, bin_dir, on_emulated_card, wait_until

try:
    import websockets
except ImportError:
    # The tests' interpreter may be another python3; Debian's has the package (see PACKAGES).
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    raise

MODULE = "liborvalo-remote.so"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def listening(port, host="127.0.0.1"):
    try:
        with socket.create_connection((host, port), timeout=2):
            return True
    except OSError:
        return False


class RemoteDesk:
    """A running desk (offscreen, or on a display given) whose remote listens on `address`:`port`."""

    def __init__(self, test, enabled=True, address="127.0.0.1", display=None, bus=None, environment=None):
        self.test = test
        self.program = ProgramFolder(os.path.join(test.root, "desk"))
        shutil.copy2(os.path.join(bin_dir(), MODULE), self.program.folder)
        self.port = free_port()
        self.address = address
        with open(self.program.path("Orvalo.INI"), "w") as settings:
            settings.write(f"[Remote]\nEnabled={1 if enabled else 0}\nAddress={address}\nPort={self.port}\n")
        self.display = display
        self.bus = bus
        self.environment = environment or {}
        self.start(wait=enabled)
        test.addCleanup(self._ends_clean)

    def _ends_clean(self):
        """The desk ends at SIGTERM with status 0 and without a sanitizer's report (in the sanitizer build),
        whatever the clients did to it."""
        if self.process.poll() is None:
            self.stop()
        output = self.program.output()
        for report in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            self.test.assertNotIn(report, output)
        self.test.assertEqual(self.process.returncode, 0, output)

    def start(self, wait=True):
        extra = {**({} if self.display else {"QT_QPA_PLATFORM": "offscreen"}), **self.environment}
        self.process = self.program.start(self.test.processes, display=self.display, bus=self.bus,
                                          extra_env=extra)
        self.program.wait_ready(self.process)
        if wait:
            wait_until(lambda: listening(self.port, self.address), "the remote to listen")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=PATIENCE)

    def orvalo(self, *args):
        result = subprocess.run(on_emulated_card([self.program.orvalo, *args]),
                                env=self.program.env(self.display, self.bus), capture_output=True, text=True,
                                timeout=PATIENCE)
        return result.returncode, result.stdout, result.stderr

    def link(self):
        status, out, err = self.orvalo("--remote-link")
        self.test.assertEqual(status, 0, err)
        return out.strip()

    def code(self):
        return self.link().split("#pair=")[1]

    @property
    def origin(self):
        return f"http://{self.address}:{self.port}"

    @property
    def url(self):
        return f"ws://{self.address}:{self.port}/desk"


def run(coroutine):
    return asyncio.run(asyncio.wait_for(coroutine, PATIENCE))


async def connect(desk, origin=True, source="127.0.0.1", **options):
    return await websockets.connect(desk.url, origin=desk.origin if origin is True else origin,
                                    local_addr=(source, 0), open_timeout=PATIENCE, **options)


async def receive(client):
    return json.loads(await asyncio.wait_for(client.recv(), PATIENCE))


async def pair(desk, name="test device", source="127.0.0.1"):
    """A paired client, its token and the desk's first message."""
    client = await connect(desk, source=source)
    await client.send(json.dumps({"pair": desk.code(), "device": name}))
    token = (await receive(client))["token"]
    state = await receive(client)
    return client, token, state


async def closed(client):
    """Whether the server closes the client; every message on the way is returned."""
    messages = []
    try:
        while True:
            messages.append(json.loads(await asyncio.wait_for(client.recv(), PATIENCE)))
    except websockets.ConnectionClosed:
        return messages
