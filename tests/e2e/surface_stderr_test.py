"""A desk started at login (`orvalo HIDE` from a user unit or a session's autostart) with a control surface
configured, on a machine whose ALSA sequencer cannot be opened (no snd-seq, as on this test machine): nobody
reads its standard error but the journal, and alsa-lib's own complaints must not fill it. The desk runs, hides,
ends by a signal with status 0, and has said nothing."""

import os
import signal

import sys

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, TrayHost, run_tests


class SurfaceWithoutSequencer(EndToEndTest):
    def test_aDeskWithASurfaceConfiguredKeepsStandardErrorQuiet(self):
        if os.path.exists("/dev/snd/seq"):
            self.skipTest("this machine has a sequencer: the surface would open")
        display = Display(self.processes, self.root)
        TrayHost(self.processes, display, self.root)
        program = ProgramFolder(self.subfolder("program"))
        with open(program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write("[Midi]\nConnect=Surface\nProgramChange=1\n")
        process = program.start(self.processes, "HIDE", display=display)
        program.wait_ready(process)
        os.kill(process.pid, signal.SIGTERM)
        self.assertEqual(self.wait_exit(process), 0, program.output())
        self.assertEqual(program.output(), "")


if __name__ == "__main__":
    sys.exit(run_tests())
