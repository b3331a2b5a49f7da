"""The card's device cannot be opened: Orvalo says so in a box over the desk, ends when the box is dismissed,
and leaves both the codec and the last desk alone. A card the settings file chose that is gone instead
opens the desk on the emulated card, so that the Card menu can choose another."""

import os
import signal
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

    def test_aStoredCardThatIsGoneOpensTheDeskOnTheEmulatedCardAndKeepsTheLastDesk(self):
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        program.card_in_settings = True
        settings = "[Card]\nDevice=nosuchcard\n"
        with open(program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write(settings)
        with open(program.path("Last.ovs"), "w", encoding="utf-8") as file:
            file.write(LAST_DESK)
        os.utime(program.path("Last.ovs"), (1_000_000_000, 1_000_000_000))

        process = program.start(self.processes, display=display)
        main = wait_until(lambda: display.shown_windows("Orvalo v1.1"), "the desk to show")[0]
        box = wait_until(lambda: display.boxes_of(main), "the box over the desk")[0]
        display.focus(box)
        display.xdotool("key", "Return")
        program.wait_ready(process)

        # The last desk is in the emulated card: Line at 12 (attenuation 19 on both sides), muted.
        self.assertEqual(program.register(0x10), 0x8000 | 0x1313)
        os.kill(process.pid, signal.SIGTERM)
        self.assertEqual(self.wait_exit(process), 0, program.output())
        self.assertEqual(os.stat(program.path("Last.ovs")).st_mtime, 1_000_000_000)
        with open(program.path("Orvalo.INI"), encoding="utf-8") as file:
            self.assertIn("Device=nosuchcard", file.read())


if __name__ == "__main__":
    unittest.main()
