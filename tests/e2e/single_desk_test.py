"""One desk per user: a second start while a desk runs shows that desk (HIDE leaves it as it is) and ends at
once with status 0; EXIT and HIDEEXIT say why they did nothing and touch neither the card nor any file. The
running desk holds a lock in the runtime folder, which a desk that was killed does not leave behind, and is
reached through a socket beside it, with or without a session bus; with one it also holds the program's name
there. Without a session bus nothing launches one: no process outlives the desk."""

import os
import signal
import subprocess
import unittest

from orvalo_e2e import (PATIENCE, Display, EndToEndTest, ProgramFolder, SessionBus, StatusNotifierPanel,
                        WindowManager, on_emulated_card, tool, wait_until)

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


def processes_with(variable, value):
    """The pids of the running processes whose environment holds variable=value."""
    wanted = f"{variable}={value}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as file:
                if wanted in file.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass  # gone meanwhile, or another user's
    return found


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


    def test_withoutASessionBusNothingOutlivesTheDeskAndASecondStartShowsIt(self):
        display = Display(self.processes, self.root)
        WindowManager(self.processes, display, self.root)
        program = ProgramFolder(self.root)
        for run in range(3):
            with self.subTest(run=run):
                # HIDE without a notification area minimises the desk; a second start brings it back.
                first = program.start(self.processes, "HIDE", display=display)
                program.wait_ready(first)
                # Minimised or not yet: the hide timer may have run by the time of the first look.
                window = int(wait_until(lambda: display.run(tool("xdotool"), "search", "--name", f"^{MAIN_TITLE}$",
                                                            check=False).stdout.split(), "the desk's window")[0])
                wait_until(lambda: not display.window(window)["mapped"], "the desk to minimise")
                self.assertEqual(self.second_start(program, display=display), (0, ""))
                wait_until(lambda: display.window(window)["mapped"], "the running desk to show")
                self.assertIsNone(first.poll())

                os.kill(first.pid, signal.SIGTERM)
                self.assertEqual(self.wait_exit(first), 0)
                os.remove(program.ready_file)
                # Anything the desk's run started (a bus daemon launched for it) carries its runtime folder.
                self.assertEqual(processes_with("XDG_RUNTIME_DIR", program.runtime), [])

    def test_aDeskOnTheSessionBusAndAStartWithoutOneSeeEachOther(self):
        display = Display(self.processes, self.root)
        bus = SessionBus(self.processes, self.root)
        program = ProgramFolder(self.root)
        first = program.start(self.processes, display=display, bus=bus)
        program.wait_ready(first)
        self.assertEqual(self.second_start(program, "EXIT", display=display), (0, ALREADY_RUNNING))
        os.kill(first.pid, signal.SIGTERM)
        self.assertEqual(self.wait_exit(first), 0)

        os.remove(program.ready_file)
        first = program.start(self.processes, display=display)
        program.wait_ready(first)
        self.assertEqual(self.second_start(program, "EXIT", display=display, bus=bus), (0, ALREADY_RUNNING))
        self.assertIsNone(first.poll())


    def test_aBusThatRefusesTheNameIsNoRunningDesk(self):
        display = Display(self.processes, self.root)
        bus = SessionBus(self.processes, self.root, refused_names=["org.example.orvalo"])
        program = ProgramFolder(self.root)
        first = program.start(self.processes, display=display, bus=bus)
        program.wait_ready(first)
        wait_until(lambda: display.shown_windows(MAIN_TITLE), "the desk to show")
        os.kill(first.pid, signal.SIGTERM)
        self.assertEqual(self.wait_exit(first), 0)


if __name__ == "__main__":
    unittest.main()
