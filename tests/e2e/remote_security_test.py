"""The web remote, safe by default: nothing listens while it is off and no network library is loaded; on,
it listens on the chosen address only; the page's files and nothing else over GET and HEAD, with the
security fields; foreign Host and Origin refused at the handshake; nothing of the desk before a valid
code or token; codes work once; wrong guesses slow down; tokens random and stored as hashes only; caps
on frame size, connections and time; devices revoked from the command line."""

import asyncio
import base64
import hashlib
import json
import os
import select
import shutil
import socket
import subprocess
import time
import unittest

from orvalo_e2e import PATIENCE, EndToEndTest, SessionBus, read_ini, run_tests, tool, wait_until
from remote_e2e import RemoteDesk, closed, connect, listening, pair, receive, run, websockets

SECURITY_FIELDS = {
    "content-security-policy": "default-src 'self'; frame-ancestors 'none'",
    "x-content-type-options": "nosniff",
    "referrer-policy": "no-referrer",
}


def http(port, head, address="127.0.0.1"):
    """The raw answer to a raw request: (status, {field: value}, body)."""
    with socket.create_connection((address, port), timeout=PATIENCE) as connection:
        connection.sendall(head)
        answer = b""
        while chunk := connection.recv(65536):
            answer += chunk
    top, _, body = answer.partition(b"\r\n\r\n")
    lines = top.decode("latin-1").split("\r\n")
    fields = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        fields[name.strip().lower()] = value.strip()
    return int(lines[0].split()[1]), fields, body


def loaded_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return maps.read()


class RemoteOff(EndToEndTest):
    def test_nothing_listens_and_no_network_library_is_loaded_until_turned_on(self):
        desk = RemoteDesk(self, enabled=False)
        self.assertFalse(listening(desk.port))
        self.assertNotIn("libQt6Network", loaded_libraries(desk.process.pid))
        self.assertEqual(desk.code and desk.orvalo("--remote-link")[0], 1, "no link while off")

        status, out, err = desk.orvalo("--remote=on")
        self.assertEqual((status, err), (0, ""))
        self.assertIn(f"http://127.0.0.1:{desk.port}/", out)
        wait_until(lambda: listening(desk.port), "the remote to listen")
        self.assertEqual(read_ini(desk.program.path("Orvalo.INI"))[("remote", "enabled")], "1")

        status, out, err = desk.orvalo("--remote=off")
        self.assertEqual(status, 0, err)
        self.assertFalse(listening(desk.port))
        self.assertEqual(desk.orvalo("--remote=maybe")[0], 2)

    def test_an_installed_desk_finds_its_module(self):
        prefix = self.install_build()
        desk = RemoteDesk(self, enabled=False)
        desk.stop()
        config = os.path.join(desk.program.home, ".config", "orvalo")
        os.makedirs(config)
        shutil.copy2(desk.program.path("Orvalo.INI"), config)
        desk.program.orvalo = os.path.join(prefix, "bin", "orvalo")
        os.remove(desk.program.ready_file)
        desk.start(wait=False)
        self.assertFalse(listening(desk.port))
        status, out, err = desk.orvalo("--remote=on")
        self.assertEqual(status, 0, err)
        wait_until(lambda: listening(desk.port), "the installed desk's remote to listen")

    def test_a_port_that_is_taken_is_refused_with_the_reason(self):
        desk = RemoteDesk(self, enabled=False)
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", desk.port))
            taken.listen()
            status, out, err = desk.orvalo("--remote=on")
        self.assertEqual(status, 2)
        self.assertEqual(out, "")
        self.assertIn(f"port {desk.port}", err)
        self.assertEqual(len(err.splitlines()), 1)

    def test_without_a_desk_the_options_are_stored_for_the_next_start(self):
        desk = RemoteDesk(self, enabled=False)
        desk.stop()
        status, out, _ = desk.orvalo("--remote=on")
        self.assertEqual(status, 0)
        self.assertEqual(len(out.splitlines()), 1)
        self.assertEqual(read_ini(desk.program.path("Orvalo.INI"))[("remote", "enabled")], "1")
        self.assertEqual(desk.orvalo("--remote-link")[0], 1)
        desk.start()
        self.assertTrue(listening(desk.port))


class RemoteOn(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.desk = RemoteDesk(self)

    def test_listens_on_the_chosen_address_only(self):
        with open(f"/proc/net/tcp") as table:
            listeners = [line.split()[1] for line in table.read().splitlines()[1:] if line.split()[3] == "0A"]
        port = f"{self.desk.port:04X}"
        self.assertEqual([address for address in listeners if address.endswith(":" + port)], [f"0100007F:{port}"])
        self.assertFalse(listening(self.desk.port, "127.0.0.2"))

    def test_http_serves_the_pages_own_files_only(self):
        port = self.desk.port
        own = f"Host: 127.0.0.1:{port}\r\n"
        cases = [
            ("the page", f"GET / HTTP/1.1\r\n{own}\r\n", 200, "text/html"),
            ("its script", f"GET /remote.js HTTP/1.1\r\n{own}\r\n", 200, "text/javascript"),
            ("its style", f"GET /remote.css?v=1 HTTP/1.1\r\n{own}\r\n", 200, "text/css"),
            ("by localhost", f"GET / HTTP/1.1\r\nHost: localhost:{port}\r\n\r\n", 200, "text/html"),
            ("a settings file", f"GET /Orvalo.INI HTTP/1.1\r\n{own}\r\n", 404, None),
            ("a way up", f"GET /../Orvalo.INI HTTP/1.1\r\n{own}\r\n", 404, None),
            ("a way up, encoded", f"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\n{own}\r\n", 404, None),
            ("the resource's own name", f"GET /:/remote/index.html HTTP/1.1\r\n{own}\r\n", 404, None),
            ("the socket without an upgrade", f"GET /desk HTTP/1.1\r\n{own}\r\n", 404, None),
            ("a POST", f"POST / HTTP/1.1\r\n{own}Content-Length: 0\r\n\r\n", 405, None),
            ("a PUT", f"PUT /remote.js HTTP/1.1\r\n{own}Content-Length: 0\r\n\r\n", 405, None),
            ("an OPTIONS", f"OPTIONS * HTTP/1.1\r\n{own}\r\n", 400, None),
            ("a rebound name", f"GET / HTTP/1.1\r\nHost: evil.example:{port}\r\n\r\n", 421, None),
            ("a rebound handshake", f"GET /desk HTTP/1.1\r\nHost: evil.example:{port}\r\nUpgrade: websocket\r\n"
             f"Connection: Upgrade\r\nOrigin: http://evil.example:{port}\r\nSec-WebSocket-Version: 13\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n", 421, None),
            ("another port", f"GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", 421, None),
            ("no Host", "GET / HTTP/1.1\r\n\r\n", 421, None),
            ("no HTTP", "HELLO\r\n\r\n", 400, None),
            ("a huge head", f"GET / HTTP/1.1\r\n{own}X: {'a' * 9000}\r\n\r\n", 431, None),
        ]
        for what, head, expected, kind in cases:
            with self.subTest(what):
                status, fields, body = http(port, head.encode())
                self.assertEqual(status, expected)
                for name, value in SECURITY_FIELDS.items():
                    self.assertIn(value, fields.get(name, ""), name)
                if kind:
                    self.assertTrue(fields["content-type"].startswith(kind))
                    self.assertEqual(len(body), int(fields["content-length"]))
                    self.assertNotIn(b"http://", body.replace(b"http://www.w3.org", b""), "no outside URL")
        status, fields, body = http(port, f"HEAD / HTTP/1.1\r\n{own}\r\n".encode())
        self.assertEqual((status, body), (200, b""))
        self.assertGreater(int(fields["content-length"]), 0)

    def test_handshakes_from_other_origins_and_hosts_are_refused(self):
        async def attempt(origin, host=None):
            headers = {"Host": host} if host else None
            try:
                client = await websockets.connect(self.desk.url, origin=origin, extra_headers=headers,
                                                  open_timeout=PATIENCE)
            except websockets.InvalidStatusCode as refused:
                return refused.status_code
            await client.close()
            return 101

        port = self.desk.port
        cases = [
            ("the page's own", self.desk.origin, None, 101),
            ("by a loopback name", f"http://localhost:{port}", f"localhost:{port}", 101),
            ("a program without an Origin", None, None, 101),
            ("another site", "http://evil.example", None, 403),
            ("another port", "http://127.0.0.1:1", None, 403),
            ("https of the same host", f"https://127.0.0.1:{port}", None, 403),
            ("an opaque origin", "null", None, 403),
        ]
        for what, origin, host, expected in cases:
            with self.subTest(what):
                self.assertEqual(run(attempt(origin, host)), expected)

    def test_nothing_of_the_desk_before_a_valid_code_or_token(self):
        async def refused(first, source):
            client = await connect(self.desk, source=source)
            await client.send(first)
            return await closed(client)

        cases = [
            ("a wrong token", json.dumps({"token": "A" * 43})),
            ("a wrong code", json.dumps({"pair": "ZZZZZZZZ", "device": "x"})),
            ("a set", json.dumps({"set": {"Volume.Line": 3}})),
            ("no JSON", "hello"),
            ("a token of the wrong type", json.dumps({"token": 5})),
        ]
        before = self.desk.program.register(0x10)
        for number, (what, first) in enumerate(cases):
            with self.subTest(what):
                # Each from an address of its own, so that no case waits for another's slow-down.
                messages = run(refused(first, f"127.0.0.{10 + number}"))
                self.assertTrue(all(set(message) == {"error"} for message in messages), messages)
        self.assertEqual(self.desk.program.register(0x10), before)

    def test_a_code_works_once_and_tokens_are_random_and_stored_as_hashes(self):
        async def scenario():
            code = self.desk.code()
            first = await connect(self.desk)
            await first.send(json.dumps({"pair": code, "device": "phone"}))
            token = (await receive(first))["token"]
            self.assertIn("desk", await receive(first))
            second = await connect(self.desk, source="127.0.0.20")
            await second.send(json.dumps({"pair": code, "device": "intruder"}))
            refused = await closed(second)
            await first.close()
            again = await connect(self.desk)
            await again.send(json.dumps({"token": token}))
            state = await receive(again)
            await again.close()
            return token, refused, state

        token, refused, state = run(scenario())
        self.assertEqual([set(message) for message in refused], [{"error"}])
        self.assertEqual(state["desk"]["Volume.Line"], state["desk"]["Volume.Line"])
        self.assertGreaterEqual(len(base64.urlsafe_b64decode(token + "=" * (-len(token) % 4))), 16)
        with open(self.desk.program.path("Orvalo.INI")) as file:
            settings = file.read()
        self.assertNotIn(token, settings)
        self.assertIn(hashlib.sha256(token.encode()).hexdigest(), settings)
        self.assertIn("phone", settings)
        self.assertNotIn("intruder", settings)

    def test_wrong_guesses_slow_down_for_a_few_seconds_on_loopback(self):
        async def attempt(message, source="127.0.0.30"):
            client = await connect(self.desk, source=source)
            await client.send(json.dumps(message))
            return await closed(client) if "token" in message and message["token"] == "x" else \
                [await receive(client)] + ([] if client.closed else [])

        async def scenario():
            for _ in range(4):
                await attempt({"token": "x"})
            code = self.desk.code()
            slowed = await attempt({"pair": code, "device": "late"})
            other_address = await attempt({"pair": self.desk.code(), "device": "elsewhere"}, "127.0.0.31")
            started = time.monotonic()
            while True:
                answer = await attempt({"pair": code, "device": "late"})
                if "token" in answer[0]:
                    return slowed, other_address, time.monotonic() - started
                self.assertLess(time.monotonic() - started, 10, answer)
                await asyncio.sleep(0.2)

        slowed, other_address, waited = run(scenario())
        self.assertIn("wait", slowed[0]["error"])
        self.assertIn("token", other_address[0])
        self.assertLess(waited, 6)

    def test_nothing_a_paired_client_sends_stalls_or_breaks_the_desk(self):
        hostile = [
            "[" * 5000 + "]" * 5000,
            json.dumps({"set": {"Volume.Line": 1e308}}),
            json.dumps({"set": {"Volume.Line": "+99999999999999999999"}}),
            json.dumps({"set": []}),
            json.dumps({"set": {"Volume.Line": {"set": 1}}}),
            json.dumps({"token": "again"}),
            json.dumps({"set": {key: 1 for key in (f"Mute.{n}" for n in range(2000))}}),
            "\u0000" * 1000,
        ]

        async def scenario():
            client, _, _ = await pair(self.desk)
            answers = []
            for message in hostile:
                await client.send(message)
                answers.append(await receive(client))
            await client.send(json.dumps({"set": {"Volume.Line": 7}}))
            answers.append(await receive(client))
            await client.close()
            return answers

        answers = run(scenario())
        self.assertTrue(all(set(answer) == {"error"} for answer in answers[:-1]), answers)
        self.assertEqual(answers[-1], {"changed": {"Volume.Line": 7}})

    def test_oversized_frames_close_the_connection(self):
        async def scenario():
            client, _, _ = await pair(self.desk)
            await client.send(json.dumps({"set": {"Volume.Line": 1}, "pad": "x" * (70 * 1024)}))
            await closed(client)
            return client.close_code

        self.assertEqual(run(scenario()), 1009)
        self.assertNotEqual(self.desk.program.register(0x10) & 0x1F, 30, "nothing set from it")

    def test_at_most_sixteen_connections_and_unpaired_ones_close_after_ten_seconds(self):
        held = [socket.create_connection(("127.0.0.1", self.desk.port), timeout=PATIENCE) for _ in range(16)]
        try:
            extra = socket.create_connection(("127.0.0.1", self.desk.port), timeout=PATIENCE)
            self.assertEqual(extra.recv(1), b"", "the seventeenth is closed at once")
            extra.close()
            started = time.monotonic()
            for connection in held:
                self.assertEqual(connection.recv(1), b"")
            self.assertLess(time.monotonic() - started, 20)
            self.assertGreater(time.monotonic() - started, 5)
        finally:
            for connection in held:
                connection.close()
        wait_until(lambda: http(self.desk.port, f"GET / HTTP/1.1\r\nHost: 127.0.0.1:{self.desk.port}\r\n\r\n"
                                .encode())[0] == 200, "the server to take connections again")

    def test_sixteen_paired_peers_fit_and_a_seventeenth_connection_is_closed(self):
        async def scenario():
            first, token, _ = await pair(self.desk)
            peers = [first]
            for _ in range(15):
                peer = await connect(self.desk)
                await peer.send(json.dumps({"token": token}))
                self.assertIn("desk", await receive(peer))
                peers.append(peer)
            try:
                await connect(self.desk)
            except (websockets.InvalidHandshake, OSError, EOFError):
                refused = True
            else:
                refused = False
            for peer in peers:
                await peer.close()
            return refused

        self.assertTrue(run(scenario()))

    def test_the_ten_seconds_to_pair_count_from_the_connection_however_slow_its_head(self):
        connection = socket.create_connection(("127.0.0.1", self.desk.port), timeout=PATIENCE)
        started = time.monotonic()
        head = (f"GET /desk HTTP/1.1\r\nHost: 127.0.0.1:{self.desk.port}\r\nUpgrade: websocket\r\n"
                "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                "Sec-WebSocket-Version: 13\r\n\r\n").encode()
        # A head that dribbles in over six seconds, then a socket that never pairs.
        for part in range(6):
            connection.sendall(head[part * len(head) // 6:(part + 1) * len(head) // 6 if part < 5 else None])
            time.sleep(1)
        try:
            while connection.recv(4096):
                pass
        except ConnectionResetError:
            pass
        connection.close()
        self.assertLess(time.monotonic() - started, 13)

    def test_peers_that_never_answer_pings_are_dropped(self):
        async def token():
            client, token, _ = await pair(self.desk)
            await client.close()
            return token

        def silent_peer(token):
            """A client of its own making, paired, which reads what comes but never answers a ping."""
            key = base64.b64encode(os.urandom(16)).decode()
            connection = socket.create_connection(("127.0.0.1", self.desk.port), timeout=PATIENCE)
            connection.sendall(f"GET /desk HTTP/1.1\r\nHost: 127.0.0.1:{self.desk.port}\r\n"
                               f"Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                               f"Sec-WebSocket-Version: 13\r\n\r\n".encode())
            answer = b""
            while b"\r\n\r\n" not in answer:
                answer += connection.recv(4096)
            self.assertIn(b" 101 ", answer.split(b"\r\n")[0])
            payload = json.dumps({"token": token}).encode()
            mask = os.urandom(4)
            connection.sendall(bytes([0x81, 0x80 | len(payload)]) + mask
                               + bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload)))
            return connection

        def read_to_the_end(connection):
            received = b""
            try:
                while chunk := connection.recv(65536):
                    received += chunk
            except ConnectionResetError:
                pass
            connection.close()
            return received

        shared = run(token())
        # Two at once, so that the server drops more than one peer in the same round of pings.
        peers = [silent_peer(shared) for _ in range(2)]
        started = time.monotonic()
        for connection in peers:
            self.assertIn(b'"desk"', read_to_the_end(connection), "it was paired")
        self.assertLess(time.monotonic() - started, 45)

    def test_forgetting_devices_closes_their_connections_at_once(self):
        async def scenario():
            client, token, _ = await pair(self.desk)
            status, out, err = self.desk.orvalo("--remote-forget")
            self.assertEqual(status, 0, err)
            await closed(client)
            again = await connect(self.desk, source="127.0.0.50")
            await again.send(json.dumps({"token": token}))
            return await closed(again)

        self.assertEqual([set(message) for message in run(scenario())], [{"error"}])
        self.assertNotIn(("remotedevices",), read_ini(self.desk.program.path("Orvalo.INI")))


class ARemotesChange(EndToEndTest):
    def test_is_an_ordinary_change_with_the_rules_the_card_and_the_save_at_rest(self):
        desk = RemoteDesk(self)

        async def scenario():
            client, _, _ = await pair(desk)
            await client.send(json.dumps({"set": {"Volume.Line": 7, "Solo.Cd": 1}}))
            changed = {}
            while "Mute.Line" not in changed or "Volume.Line" not in changed:
                changed.update((await receive(client))["changed"])
            await client.close()
            return changed

        changed = run(scenario())
        self.assertEqual((changed["Volume.Line"], changed["Mute.Line"]), (7, 1), "with the solo's rules")
        wait_until(lambda: desk.program.register(0x10) & 0x8000, "Line muted on the card by the solo")
        last = desk.program.path("Last.ovs")
        wait_until(lambda: os.path.exists(last) and read_ini(last).get(("volumes", "line")) == "7",
                   "the desk saved at rest")


class ChangesOnTheBus(EndToEndTest):
    def test_a_remotes_change_is_a_signal_of_the_desk_on_the_session_bus(self):
        bus = SessionBus(self.processes, self.root)
        desk = RemoteDesk(self, bus=bus)
        wait_until(lambda: bus.has_owner("org.example.orvalo"), "the desk's name on the bus")
        monitor = self.processes.start([tool("gdbus"), "monitor", "--session", "--dest", "org.example.orvalo"],
                                       env=bus.env(os.environ), stdout=subprocess.PIPE, text=True)
        wait_until(lambda: select.select([monitor.stdout], [], [], 0.1)[0], "the monitor to start")
        monitor.stdout.readline()

        async def scenario():
            client, _, _ = await pair(desk)
            await client.send(json.dumps({"set": {"Volume.Line": 5}}))
            await receive(client)
            await client.close()

        run(scenario())
        line = wait_until(lambda: next((line for line in iter(monitor.stdout.readline, "")
                                        if "org.example.orvalo.Desk.Changed" in line), None), "the signal")
        self.assertIn("'Volume.Line': <5>}", line)


if __name__ == "__main__":
    raise SystemExit(run_tests())
