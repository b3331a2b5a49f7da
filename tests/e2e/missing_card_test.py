"""The card's device cannot be opened: Orvalo says so in a box over the desk, ends when the box is dismissed,
and leaves both the codec and the last desk alone."""

import os
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, wait_until

LAST_DESK = "[VOLUMES]\nLine=12\n[MUTES]\nLine=1\n"


class MissingCard(EndToEndTest):
    def test_missingDeviceShowsTheBoxThenEndsWithoutTouchingTheLastDesk(self):
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        with open(program.path("Last.ovs"), "w", encoding="utf-8") as file:
            file.write(LAST_DESK)
        os.utime(program.path("Last.ovs"), (1_000_000_000, 1_000_000_000))
        program.card("fault", "no-device")
        registers = program.registers()

        # EXIT does not change the outcome: the hide timer is never armed when the activation fails.
        process = program.start(self.processes, "EXIT", display=display)
        main = wait_until(lambda: display.shown_windows("Orvalo v1.1"), "the desk to show")[0]
        box = wait_until(lambda: display.boxes_of(main), "the warning box over the desk")[0]
        self.assertIsNone(process.poll(), "the program waits for the box")

        display.focus(box)
        display.xdotool("key", "Return")
        self.assertEqual(self.wait_exit(process), 0, program.output())

        self.assertIsNone(program.ready_time(), "the activation sequence stops at the missing device")
        with open(program.path("Last.ovs"), encoding="utf-8") as file:
            self.assertEqual(file.read(), LAST_DESK)
        self.assertEqual(os.stat(program.path("Last.ovs")).st_mtime, 1_000_000_000)
        self.assertEqual(program.registers(), registers)


if __name__ == "__main__":
    unittest.main()
