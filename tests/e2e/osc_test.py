"""OSC from outside: the real desk on the emulated card, driven and followed with liblo's tools (oscsend,
oscdump) and python3-liblo on loopback, and in network namespaces of the test's own for a sender of another
computer. Each kind of control set and read back, feedback to a subscriber when the card changes, no echo,
bundles, malformed packets, a flood, `--osc=on|off`, and nothing listening or loaded while OSC is off."""

import os
import shutil
import socket
import struct
import subprocess
import sys
import time
import unittest

from orvalo_e2e import (PATIENCE, SYSTEM_PYTHON, EndToEndTest, ProgramFolder, on_emulated_card, read_ini,
                        run_tests, tool, wait_until)

try:
    import liblo
except ImportError:
    # Debian's python3-liblo is there for the system's python only.
    if sys.executable != SYSTEM_PYTHON and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    raise

LINE = 0x10
CD = 0x12
AUX = 0x16
GENERAL = 0x20  # the general-purpose register: the 3D enable bit
DEPTH = 0x22


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def port_bound(port):
    """Whether a UDP socket of this machine's namespace is bound to the port."""
    for table in ("/proc/net/udp", "/proc/net/udp6"):
        with open(table) as file:
            if any(line.split()[1].endswith(f":{port:04X}") for line in file.readlines()[1:]):
                return True
    return False


def level_register(level, muted=False):
    attenuation = 31 - level
    return (0x8000 if muted else 0) | attenuation << 8 | attenuation


def osc_string(text):
    data = text.encode() + b"\0"
    return data + b"\0" * (-len(data) % 4)


def osc_int_message(address, value):
    return osc_string(address) + osc_string(",i") + struct.pack(">i", value)


def ends_clean(test, process, program):
    """The desk ends at SIGTERM with status 0 and without a sanitizer's report (in the sanitizer build),
    whatever its OSC peers sent it."""
    if process.poll() is None:
        process.terminate()
        process.wait(timeout=PATIENCE)
    output = program.output()
    for report in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
        test.assertNotIn(report, output)
    test.assertEqual(process.returncode, 0, output)


class Listener:
    """A liblo server of the test's own on loopback, polled in the test's thread."""

    def __init__(self):
        self.server = liblo.Server(0, proto=liblo.UDP)
        self.messages = []
        self.server.add_method(None, None, lambda path, args: self.messages.append((path, args)))

    @property
    def port(self):
        return self.server.port

    def send(self, port, *message):
        self.server.send(liblo.Address("127.0.0.1", port), *message)

    def poll(self):
        while self.server.recv(0):
            pass
        return self.messages

    def wait_for(self, path, what=None):
        """The arguments of the first message on `path` heard, waiting for it."""
        def found():
            self.poll()
            return next((args for p, args in self.messages if p == path), None)
        return wait_until(found, what or path)

    def take(self):
        self.poll()
        messages, self.messages = self.messages, []
        return messages

    def free(self):
        self.server.free()


class OscDesk(EndToEndTest):
    """A desk with OSC on, on a free loopback port, without any display."""

    settings = "[Remote]\nOsc=1\nOscPort={port}\n"

    def setUp(self):
        super().setUp()
        self.program = ProgramFolder(self.root)
        self.port = free_port()
        with open(self.program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write(self.settings.format(port=self.port))
        self.process = self.start_desk()
        self.addCleanup(ends_clean, self, self.process, self.program)
        self.program.wait_ready(self.process)
        self.client = Listener()
        self.addCleanup(self.client.free)

    def start_desk(self):
        return self.program.start(self.processes, extra_env={"QT_QPA_PLATFORM": "offscreen"})

    def ask(self, path, listener=None):
        """The desk's answer to a query on `path`."""
        listener = listener or self.client
        listener.take()
        listener.send(self.port, path)
        return listener.wait_for(path, f"the answer to {path}")

    def sync(self, listener):
        """Every message the desk sent `listener` before the answer to a later query, that answer left out."""
        listener.send(self.port, "/orvalo/label/Master")
        listener.wait_for("/orvalo/label/Master", "the desk's answer after the others")
        return [(path, args) for path, args in listener.take() if path != "/orvalo/label/Master"]


class DrivingTheDesk(OscDesk):
    def test_each_kind_of_control_is_set_and_read_back(self):
        # A subscriber is answered in the form it last set a control in.
        self.client.send(self.port, "/orvalo/subscribe")
        subprocess.run([tool("oscsend"), "127.0.0.1", str(self.port), "/orvalo/Volume.Line", "i", "20"],
                       check=True, timeout=PATIENCE)
        wait_until(lambda: self.program.register(LINE) == level_register(20), "Line at step 20")
        self.assertEqual(self.ask("/orvalo/Volume.Line"), [20])
        # A fader's position as TouchOSC sends it, the answer in the same form.
        self.client.send(self.port, "/orvalo/Volume.Line", ("f", 1.0))
        wait_until(lambda: self.program.register(LINE) == level_register(31), "Line at the top")
        self.assertEqual(self.ask("/orvalo/Volume.Line"), [1.0])
        # A level in dB: Line's top is +12 dB, 1.5 dB a step.
        self.client.send(self.port, "/orvalo/Volume.Line/db", ("f", 0.0))
        wait_until(lambda: self.program.register(LINE) == level_register(23), "Line at 0 dB")
        self.assertEqual(self.ask("/orvalo/Volume.Line/db"), [0.0])
        self.client.send(self.port, "/orvalo/Mute.Cd", ("T", True))
        wait_until(lambda: self.program.register(CD) & 0x8000, "CD muted")
        self.assertEqual(self.ask("/orvalo/Mute.Cd"), [1])
        self.client.send(self.port, "/orvalo/Mute.Cd", ("F", False))
        self.assertEqual(self.ask("/orvalo/Mute.Cd"), [0])
        self.client.send(self.port, "/orvalo/Pan.Line", ("i", -30))
        self.assertEqual(self.ask("/orvalo/Pan.Line"), [-30])
        self.client.send(self.port, "/orvalo/3D", ("i", 2))
        wait_until(lambda: self.program.register(GENERAL) & 0x2000, "3D on")
        self.assertEqual(self.ask("/orvalo/3D"), [2])
        self.client.send(self.port, "/orvalo/label/Cd", ("s", "Vocals"))
        self.assertEqual(self.ask("/orvalo/label/Cd"), ["Vocals"])

    def test_a_bundle_is_applied_in_order(self):
        bundle = liblo.Bundle(liblo.Message("/orvalo/Volume.Cd", ("i", 3)),
                              liblo.Message("/orvalo/Volume.Cd", ("i", 17)),
                              liblo.Message("/orvalo/Mute.Cd", ("i", 1)),
                              liblo.Message("/orvalo/Mute.Cd", ("i", 0)))
        self.client.send(self.port, bundle)
        self.assertEqual(self.ask("/orvalo/Volume.Cd"), [17])
        self.assertEqual(self.program.register(CD), level_register(17))

    def test_malformed_packets_are_dropped_without_a_reply(self):
        before = self.program.registers()
        raw = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.addCleanup(raw.close)
        raw.bind(("127.0.0.1", 0))
        raw.settimeout(0.5)
        query = osc_string("/orvalo/Volume.Line") + osc_string(",")
        for packet in [
            osc_string("/orvalo/Volume.Line") + struct.pack(">i", 5),           # no type tags
            osc_string("/orvalo/Volume.Line") + osc_string(",i"),               # truncated
            osc_string("/orvalo/Volume.Line") + osc_string(",s") + osc_string("5"),  # wrong type
            osc_string("/orvalo/Volume.Line") + osc_string(",q") + b"\0" * 4,   # unknown type
            osc_int_message("/orvalo/Volume.Line", 5) + b"\0" * 9000,          # oversized
            query[:-1],                                                         # a query cut short
            b"\xff" * 64,
            b"",
        ]:
            raw.sendto(packet, ("127.0.0.1", self.port))
        with self.assertRaises(socket.timeout):
            raw.recv(2048)
        raw.sendto(query, ("127.0.0.1", self.port))
        self.assertTrue(raw.recv(2048).startswith(osc_string("/orvalo/Volume.Line")))
        self.assertEqual(self.program.registers(), before)

    def test_a_flood_leaves_the_desk_responsive_and_the_card_at_the_last_value(self):
        flood = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.addCleanup(flood.close)
        # The last value comes once, at the end: a desk still working through the flood never shows it early.
        last = 31
        packets = [osc_int_message("/orvalo/Volume.Cd", level % last) for level in range(9999)]
        packets.append(osc_int_message("/orvalo/Volume.Cd", last))
        started = time.monotonic()
        for number, packet in enumerate(packets):
            flood.sendto(packet, ("127.0.0.1", self.port))
            # Paced over about a second, as a flood of 10,000 messages a second comes.
            if number % 100 == 99:
                time.sleep(max(0.0, started + (number + 1) / 10000 - time.monotonic()))
        wait_until(lambda: self.program.register(CD) == level_register(last), "CD at the flood's last value")
        self.assertEqual(self.ask("/orvalo/Volume.Cd"), [last])


class Feedback(OscDesk):
    def subscribe(self, listener, *arguments):
        listener.send(self.port, "/orvalo/subscribe", *arguments)
        self.sync(listener)

    def test_a_subscriber_hears_the_card_change(self):
        self.subscribe(self.client)
        self.program.card("set", hex(LINE), hex(level_register(9)))
        self.assertEqual(self.client.wait_for("/orvalo/Volume.Line", "the card's change"), [9])

    def test_oscdump_at_a_named_reply_port_hears_every_change(self):
        port = free_port()
        with open(os.path.join(self.root, "dump.log"), "wb") as log:
            dump = self.processes.start([tool("oscdump"), "-L", str(port)], stdout=log, stderr=subprocess.STDOUT)
        wait_until(lambda: port_bound(port), "oscdump to listen")
        self.client.send(self.port, "/orvalo/subscribe", ("i", port))
        self.client.send(self.port, "/orvalo/refresh", ("i", port))

        def dumped():
            with open(os.path.join(self.root, "dump.log"), errors="replace") as file:
                return file.read()
        wait_until(lambda: "/orvalo/label/Master" in dumped(), "the whole desk at oscdump")
        self.program.card("set", hex(AUX), hex(level_register(12, muted=True)))
        wait_until(lambda: "/orvalo/Mute.Aux i 1" in dumped(), "the change at oscdump")
        self.assertIsNone(dump.poll())

    def test_the_mover_gets_no_echo_and_another_subscriber_gets_the_change(self):
        watcher = Listener()
        self.addCleanup(watcher.free)
        self.subscribe(self.client)
        self.subscribe(watcher)
        for level in (4, 5, 6):
            self.client.send(self.port, "/orvalo/Volume.Cd", ("i", level))
        wait_until(lambda: ("/orvalo/Volume.Cd", [6]) in watcher.poll(), "the watcher to hear the last step")
        heard = self.sync(self.client)
        self.assertNotIn("/orvalo/Volume.Cd", [path for path, _ in heard])


class WithOscOff(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.program = ProgramFolder(self.root)
        self.port = free_port()
        with open(self.program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write(f"[Remote]\nOscPort={self.port}\n")
        self.process = self.program.start(self.processes, extra_env={"QT_QPA_PLATFORM": "offscreen"})
        self.addCleanup(ends_clean, self, self.process, self.program)
        self.program.wait_ready(self.process)

    def udp_sockets(self):
        """The inodes of the desk's UDP sockets."""
        sockets = set()
        for fd in os.listdir(f"/proc/{self.process.pid}/fd"):
            try:
                target = os.readlink(f"/proc/{self.process.pid}/fd/{fd}")
            except OSError:
                continue
            if target.startswith("socket:["):
                sockets.add(target[8:-1])
        udp = set()
        for table in ("/proc/net/udp", "/proc/net/udp6"):
            with open(table) as file:
                for line in file.readlines()[1:]:
                    udp.add(line.split()[9])
        return sockets & udp

    def osc(self, value):
        return subprocess.run([self.program.orvalo, f"--osc={value}"], env=self.program.env(),
                              capture_output=True, text=True, timeout=PATIENCE)

    def test_off_nothing_listens_or_is_loaded_and_the_option_turns_it_on_and_off(self):
        self.assertEqual(self.udp_sockets(), set())
        with open(f"/proc/{self.process.pid}/maps") as maps:
            self.assertNotIn("Qt6Network", maps.read())
        answer = self.osc("on")
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertEqual(answer.stdout.strip(), "orvalo: OSC is on")
        self.assertEqual(read_ini(self.program.path("Orvalo.INI"))[("remote", "osc")], "1")
        client = Listener()
        self.addCleanup(client.free)
        client.send(self.port, "/orvalo/Mute.Line")
        self.assertEqual(client.wait_for("/orvalo/Mute.Line"), [0])
        self.assertEqual(len(self.udp_sockets()), 1)
        answer = self.osc("off")
        self.assertEqual(answer.stdout.strip(), "orvalo: OSC is off")
        wait_until(lambda: not self.udp_sockets(), "the socket to close")
        bad = self.osc("maybe")
        self.assertEqual((bad.returncode, bad.stderr.strip()), (2, "orvalo: --osc takes on or off"))

    def test_without_a_desk_the_option_is_stored_for_the_next_start(self):
        self.process.terminate()
        self.wait_exit(self.process)
        answer = self.osc("on")
        self.assertEqual((answer.returncode, answer.stdout.strip()), (0, "orvalo: OSC is on from the next start"))
        self.assertEqual(read_ini(self.program.path("Orvalo.INI"))[("remote", "osc")], "1")


# Run in the sender's namespace: sends a change and a query to the desk, then prints what reached it first,
# "marker" for the datagram the test sends once the desk has taken everything before it.
SENDER = """
import socket, sys
desk = (sys.argv[1], int(sys.argv[2]))
def string(text):
    data = text.encode() + b"\\0"
    return data + b"\\0" * (-len(data) % 4)
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("0.0.0.0", 0))
print(s.getsockname()[1], flush=True)
s.sendto(string("/orvalo/Mute.Line") + string(",i") + (1).to_bytes(4, "big"), desk)
s.sendto(string("/orvalo/Mute.Line") + string(","), desk)
s.settimeout(float(sys.argv[3]))
data = s.recv(2048)
print("marker" if data == b"marker" else data.hex(), flush=True)
"""

# Run in the desk's namespace: a loopback client's query, answered after everything the desk received
# before it, then the marker to the sender.
LOCAL = """
import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0))
s.settimeout(float(sys.argv[4]))
s.sendto(b"/orvalo/Mute.Line\\0\\0\\0,\\0\\0\\0", ("127.0.0.1", int(sys.argv[1])))
print(s.recv(2048).hex(), flush=True)
socket.socket(socket.AF_INET, socket.SOCK_DGRAM).sendto(b"marker", (sys.argv[2], int(sys.argv[3])))
"""


class SenderOfAnotherComputer(EndToEndTest):
    """The desk in a network namespace of the test's own, listening on every address of it, and a sender in
    another namespace across a veth pair: a computer of the network, as far as the desk can tell."""

    DESK_ADDRESS = "10.199.38.1"
    SENDER_ADDRESS = "10.199.38.2"

    def ip(self, *args):
        return subprocess.run(["ip", *args], capture_output=True, text=True, timeout=PATIENCE)

    def make_namespaces(self):
        tag = str(os.getpid())
        self.desk_ns, self.sender_ns = f"orvalo-osc-d{tag}", f"orvalo-osc-s{tag}"
        desk_link, sender_link = f"oscd{tag}"[:15], f"oscs{tag}"[:15]
        if os.geteuid() != 0 or shutil.which("ip") is None:
            self.skipTest("network namespaces need root and iproute2's ip")
        for namespace in (self.desk_ns, self.sender_ns):
            made = self.ip("netns", "add", namespace)
            if made.returncode != 0:
                self.skipTest(f"no network namespace could be made: {made.stderr.strip()}")
            self.addCleanup(self.ip, "netns", "delete", namespace)
        steps = [
            ("link", "add", desk_link, "netns", self.desk_ns, "type", "veth", "peer", "name", sender_link,
             "netns", self.sender_ns),
            ("-n", self.desk_ns, "addr", "add", f"{self.DESK_ADDRESS}/24", "dev", desk_link),
            ("-n", self.desk_ns, "link", "set", desk_link, "up"),
            ("-n", self.desk_ns, "link", "set", "lo", "up"),
            ("-n", self.sender_ns, "addr", "add", f"{self.SENDER_ADDRESS}/24", "dev", sender_link),
            ("-n", self.sender_ns, "link", "set", sender_link, "up"),
        ]
        for step in steps:
            done = self.ip(*step)
            if done.returncode != 0:
                self.skipTest(f"the namespaces' link could not be made: {done.stderr.strip()}")

    def in_namespace(self, namespace, *argv):
        return ["ip", "netns", "exec", namespace, *argv]

    def setUp(self):
        super().setUp()
        self.make_namespaces()
        self.program = ProgramFolder(self.root)
        self.port = 8471
        with open(self.program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write(f"[Remote]\nOsc=1\nAddress=0.0.0.0\nOscPort={self.port}\n")
        self.program.log = os.path.join(self.root, "orvalo.log")
        with open(self.program.log, "wb") as log:
            self.process = self.processes.start(
                self.in_namespace(self.desk_ns, *on_emulated_card([self.program.orvalo])),
                env={**self.program.env(), "QT_QPA_PLATFORM": "offscreen"}, cwd=self.root, stdout=log,
                stderr=subprocess.STDOUT)
        self.addCleanup(ends_clean, self, self.process, self.program)
        self.program.wait_ready(self.process)

    def test_an_unknown_sender_is_ignored_until_allowed(self):
        sender = self.processes.start(
            self.in_namespace(self.sender_ns, SYSTEM_PYTHON, "-c", SENDER, self.DESK_ADDRESS, str(self.port),
                              str(PATIENCE)), stdout=subprocess.PIPE, text=True)
        sender_port = sender.stdout.readline().strip()
        local = subprocess.run(
            self.in_namespace(self.desk_ns, SYSTEM_PYTHON, "-c", LOCAL, str(self.port), self.SENDER_ADDRESS,
                              sender_port, str(PATIENCE)), capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(local.returncode, 0, local.stderr)
        # The loopback client is answered: Line is not muted.
        self.assertTrue(local.stdout.strip().endswith("00000000"), local.stdout)
        self.assertEqual(sender.stdout.readline().strip(), "marker")
        self.assertFalse(self.program.register(LINE) & 0x8000)

        with open(self.program.path("Orvalo.INI"), "a", encoding="utf-8") as file:
            file.write(f"OscAllowed={self.SENDER_ADDRESS}\n")
        for value in ("off", "on"):
            turned = subprocess.run([self.program.orvalo, f"--osc={value}"], env=self.program.env(),
                                    capture_output=True, text=True, timeout=PATIENCE)
            self.assertEqual(turned.returncode, 0, turned.stderr)
        subprocess.run(self.in_namespace(self.sender_ns, tool("oscsend"), self.DESK_ADDRESS, str(self.port),
                                         "/orvalo/Mute.Line", "i", "1"), check=True, timeout=PATIENCE)
        wait_until(lambda: self.program.register(LINE) & 0x8000, "the allowed sender's mute on the card")


if __name__ == "__main__":
    sys.exit(run_tests())
