"""The systemd user unit that puts the last desk back at login: `cmake --install` puts it where systemd looks
for user units, it starts the installed program, and systemd's own checker finds nothing wrong with it."""

import os
import subprocess
import unittest

from orvalo_e2e import PATIENCE, EndToEndTest, read_ini, tool

UNIT = "orvalo-restore.service"


class UserUnit(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.prefix = self.install_build()
        self.unit = os.path.join(self.prefix, "lib", "systemd", "user", UNIT)

    def verify(self, unit):
        """systemd-analyze's verdict on a unit as the user's service manager would load it: its exit status
        and everything it said. The man page the unit names is not looked up: `man` may be missing, and the
        install test checks the page."""
        runtime = self.subfolder("runtime-" + os.path.basename(unit))
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, SYSTEMD_LOG_COLOR="0")
        result = subprocess.run([tool("systemd-analyze"), "--user", "verify", "--man=no", unit], env=env, cwd=self.root,
                                capture_output=True, text=True, timeout=PATIENCE)
        return result.returncode, (result.stdout + result.stderr).strip()

    def test_unitRestoresTheDeskWithTheInstalledProgramAtLogin(self):
        unit = read_ini(self.unit)
        self.assertEqual(unit["service", "type"], "oneshot")
        self.assertEqual(unit["service", "execstart"], os.path.join(self.prefix, "bin", "orvalo") + " EXIT")
        self.assertEqual(unit["install", "wantedby"], "default.target")
        self.assertEqual(unit["unit", "documentation"], "man:orvalo(1)")
        # After the sound servers that set the card up at login, so that the desk writes last.
        self.assertEqual(set(unit["unit", "after"].split()),
                         {"pipewire.service", "wireplumber.service", "pipewire-pulse.service", "pulseaudio.service"})

    def test_systemdFindsNothingWrongWithTheUnit(self):
        # A unit that cannot be wrong tells whether the checker can run here at all: it needs a service
        # manager of its own, which some containers do not allow.
        control = os.path.join(self.root, "control.service")
        with open(control, "w", encoding="utf-8") as file:
            file.write("[Service]\nType=oneshot\nExecStart=/bin/true\n")
        status, output = self.verify(control)
        if status != 0:
            self.skipTest(f"systemd-analyze cannot verify units in this environment: {output}")

        self.assertEqual(self.verify(self.unit), (0, ""))


if __name__ == "__main__":
    unittest.main()
