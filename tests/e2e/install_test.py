"""`cmake --install` into a temporary prefix gives a desktop program that starts from there and keeps the
user's files in the user's configuration folder, never beside the installed executable."""

import os
import pwd
import struct
import subprocess
import unittest

from orvalo_e2e import PATIENCE, EndToEndTest, on_emulated_card, read_ini, readable_suppressions, tool

ICON_SIZES = (16, 32, 48)


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


class Install(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.prefix = self.install_build()

    def installed(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_installPutsEveryPieceWhereTheDesktopLooksForIt(self):
        for program in ("orvalo", "orvalo-card"):
            self.assertTrue(os.access(self.installed("bin", program), os.X_OK), program)
        with open(self.installed("share", "orvalo", "Default.ovs"), "rb") as installed, \
                open(os.path.join(os.environ["ORVALO_BIN_DIR"], "Default.ovs"), "rb") as built:
            self.assertEqual(installed.read(), built.read())
        for size in ICON_SIZES:
            icon = self.installed("share", "icons", "hicolor", f"{size}x{size}", "apps", "orvalo.png")
            self.assertEqual(png_size(icon), (size, size), icon)
        with open(self.installed("share", "icons", "hicolor", "scalable", "apps", "orvalo.svg")) as svg:
            self.assertIn("<svg", svg.read())
        for page in ("orvalo.1", "orvalo-card.1"):
            with open(self.installed("share", "man", "man1", page)) as file:
                self.assertTrue(file.read().startswith(".TH "), page)

        entry = self.installed("share", "applications", "orvalo.desktop")
        result = subprocess.run([tool("desktop-file-validate"), entry], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))
        desktop = read_ini(entry)
        self.assertEqual(desktop["desktop entry", "exec"], "orvalo")
        self.assertEqual(desktop["desktop entry", "icon"], "orvalo")

    def test_installedOrvaloKeepsItsFilesInTheConfigurationFolder(self):
        cases = [("the installing user", None)]
        if os.geteuid() == 0:
            # Root may write to any bin folder; an unprivileged user shows the read-only case as well.
            cases.append(("an unprivileged user", pwd.getpwnam("nobody")))
        for name, user in cases:
            with self.subTest(name):
                self.check_files_in_configuration_folder(self.subfolder(name.replace(" ", "-")), user)

    def check_files_in_configuration_folder(self, folder, user):
        runtime, config, home = (os.path.join(folder, part) for part in ("runtime", "config", "home"))
        for path in (runtime, config, home):
            os.makedirs(path, mode=0o700)
        prefix_on = []
        if user is not None:
            for path in (runtime, config, home):
                os.chown(path, user.pw_uid, user.pw_gid)
            for path in (self.root, folder):
                os.chmod(path, 0o755)
            prefix_on = [tool("setpriv"), f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                         "--clear-groups"]
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
        env.update({"XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": config, "HOME": home})
        if user is not None:
            env["LSAN_OPTIONS"] = readable_suppressions(env.get("LSAN_OPTIONS", ""), folder)

        def run(*argv):
            return subprocess.run(on_emulated_card(prefix_on + list(argv)), env=env, cwd=home, capture_output=True, text=True,
                                  timeout=PATIENCE)

        dump = run(self.installed("bin", "orvalo-card"), "dump")
        self.assertEqual(dump.returncode, 0, dump.stderr)
        self.assertIn("0x02=0x8000", dump.stdout)  # the master muted, as the codec powers on

        orvalo = run(self.installed("bin", "orvalo"), "EXIT")
        self.assertEqual(orvalo.returncode, 0, orvalo.stdout + orvalo.stderr)
        files = os.path.join(config, "orvalo")
        self.assertEqual(sorted(os.listdir(files)), ["Last.ovs", "Orvalo.INI"])
        self.assertEqual(sorted(os.listdir(self.installed("bin"))), ["orvalo", "orvalo-card"])
        # No Default.ovs of the user's own: the installed one was read, put into the codec and saved.
        shipped = read_ini(self.installed("share", "orvalo", "Default.ovs"))
        saved = read_ini(os.path.join(files, "Last.ovs"))
        self.assertEqual({key: saved.get(key) for key in shipped}, shipped)
        self.assertIn("0x02=0x0606", run(self.installed("bin", "orvalo-card"), "dump").stdout)
        if user is not None:
            self.assertEqual(os.stat(os.path.join(files, "Last.ovs")).st_uid, user.pw_uid)


if __name__ == "__main__":
    unittest.main()
