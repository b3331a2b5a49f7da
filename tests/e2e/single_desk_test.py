"""One desk per user: a second start while a desk runs shows that desk (HIDE leaves it as it is) and ends at
once with status 0; EXIT and HIDEEXIT say why they did nothing and touch neither the card nor any file. With a
session bus the running desk holds the program's name there; without one, a lock in the runtime folder, which
a desk that was killed does not leave behind."""

import os
import signal
import subprocess
import unittest

from orvalo_e2e import (PATIENCE, Display, EndToEndTest, ProgramFolder, SessionBus, StatusNotifierPanel,
                        on_emulated_card, wait_until)

MAIN_TITLE = "Orvalo v1.1"
ALREADY_RUNNING = "Orvalo: a desk is already running; nothing restored\n"


def read_text(path):
    try:
        with open(path, encoding="utf-8") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def folder_state(program):
    return {name: os.stat(program.path(name)).st_mtime_ns for name in os.listdir(program.folder)}


class SingleDesk(EndToEndTest):
    def second_start(self, program, *args, display=None, bus=None):
        result = subprocess.run(on_emulated_card([program.orvalo, *args]), env=program.env(display, bus),
                                cwd=self.root, capture_output=True, text=True, timeout=PATIENCE)
        return result.returncode, result.stderr

    def test_aSecondStartOnTheSessionBusShowsTheRunningDeskOrLeavesItAsItIs(self):
        display = Display(self.processes, self.root)
        bus = SessionBus(self.processes, self.root)
        StatusNotifierPanel(self.processes, bus)
        program = ProgramFolder(self.root)
        first = program.start(self.processes, "HIDE", display=display, bus=bus)
        window = wait_until(lambda: display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        program.wait_ready(first)
        wait_until(lambda: not display.window(window)["mapped"], "the desk to hide in the panel")

        self.assertEqual(self.second_start(program, "HIDE", display=display, bus=bus), (0, ""))
        self.assertFalse(display.window(window)["mapped"], "HIDE leaves the running desk hidden")

        self.assertEqual(self.second_start(program, display=display, bus=bus), (0, ""))
        wait_until(lambda: display.window(window)["mapped"], "the running desk to show")
        self.assertEqual(display.shown_windows(MAIN_TITLE), [window])
        self.assertIsNone(first.poll())

    def test_exitStartsWhileADeskRunsTouchNothingAndAKilledDeskBlocksNothing(self):
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        first = program.start(self.processes, display=display)
        program.wait_ready(first)
        # The card as another program left it, so that a restore would show; the desk saves it once at rest.
        program.card("set", "0x12", "0x0404")
        wait_until(lambda: "Cd=27" in read_text(program.path("Last.ovs")), "the desk to save at rest")
        registers = program.registers()
        files = folder_state(program)
        for argument in ("EXIT", "HIDEEXIT"):
            with self.subTest(argument):
                self.assertEqual(self.second_start(program, argument), (0, ALREADY_RUNNING))
                self.assertEqual(program.registers(), registers)
                self.assertEqual(folder_state(program), files)

        os.kill(first.pid, signal.SIGKILL)
        first.wait(timeout=PATIENCE)
        self.assertEqual(self.second_start(program, "EXIT"), (0, ""))
        self.assertTrue(os.path.exists(program.path("Orvalo.INI")), "the EXIT start ran its close sequence")


if __name__ == "__main__":
    unittest.main()
