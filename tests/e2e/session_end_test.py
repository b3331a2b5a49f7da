"""The end of a session keeps the last desk: kill, logout (SIGHUP) and Ctrl+C close the desk as File > Exit
does, and a desk that is killed outright, or whose X server goes away, has already saved its last change."""

import os
import signal
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, read_ini, wait_until

# Another program sets the CD register to attenuation 4 on both sides; the desk (at 23) follows: CD level 27.
CD_REGISTER = "0x12"
CD_AT_27 = "0x0404"


def saved_cd_level(program):
    try:
        return read_ini(program.path("Last.ovs")).get(("volumes", "cd"))
    except FileNotFoundError:
        return None


class SessionEnd(EndToEndTest):
    def start_changed_desk(self, name, display):
        program = ProgramFolder(self.subfolder(name))
        process = program.start(self.processes, display=display)
        program.wait_ready(process)
        program.card("set", CD_REGISTER, CD_AT_27)
        return program, process

    def test_eachEndingSignalRunsTheCloseSequenceAndEndsWithStatusZero(self):
        display = Display(self.processes, self.root)
        for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            with self.subTest(signal=number.name):
                program, process = self.start_changed_desk(number.name, display)
                # At once, well before the desk would save at rest: the close sequence saves it.
                os.kill(process.pid, number)
                self.assertEqual(self.wait_exit(process), 0, program.output())
                self.assertEqual(saved_cd_level(program), "27")
                self.assertIn(("misc", "workingdir"), read_ini(program.path("Orvalo.INI")))
                self.assertEqual(program.output(), "")

    def test_aDeskKilledOutrightOrLeftWithoutItsXServerHasSavedItsLastChange(self):
        for name in ("SIGKILL", "X server gone"):
            with self.subTest(name):
                display = Display(self.processes, self.subfolder(name + " display"))
                program, process = self.start_changed_desk(name, display)
                wait_until(lambda: saved_cd_level(program) == "27", "the change to reach Last.ovs")
                if name == "SIGKILL":
                    os.kill(process.pid, signal.SIGKILL)
                else:
                    display.server.terminate()
                self.wait_exit(process)
                self.assertEqual(saved_cd_level(program), "27")
                self.assertFalse(os.path.exists(program.path("Orvalo.INI")), "no close sequence ran")


if __name__ == "__main__":
    unittest.main()
