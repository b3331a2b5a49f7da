"""Snapshots at hand and the desk under scripts: the Snapshots menu and its keys on a running desk, the title's
modified mark, Save as New; the desk's object on a session bus of the test's own driven with gdbus
(org.freedesktop.Application and the desk's own interface); and the command line, against the running desk
and, with no desk, without any window on the emulated card. Bad keys, values and names change nothing."""

import os
import subprocess
import unittest

from orvalo_e2e import (PATIENCE, Display, EndToEndTest, ProgramFolder, SessionBus, StatusNotifierPanel,
                        on_emulated_card, read_ini, tool, wait_until)

MAIN_TITLE = "Orvalo v1.1"
SERVICE = "org.example.orvalo"
PATH = "/org/example/orvalo"
DESK = "org.example.orvalo.Desk"
APPLICATION = "org.freedesktop.Application"
LINE = 0x10
MASTER = 0x02


def read_text(path):
    try:
        with open(path, encoding="utf-8") as file:
            return file.read()
    except FileNotFoundError:
        return ""


def write_snapshot(program, name, line_level):
    with open(program.path(name + ".ovs"), "w", encoding="utf-8") as file:
        file.write(f"[VOLUMES]\nLine={line_level}\nMaster=31\n")


def level_register(level):
    """A stereo level register at a centred pan: the attenuation on both sides."""
    attenuation = 31 - level
    return attenuation << 8 | attenuation


class RunningDesk(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.bus = SessionBus(self.processes, self.root)
        self.panel = StatusNotifierPanel(self.processes, self.bus)
        self.program = ProgramFolder(self.root)
        write_snapshot(self.program, "Studio", 11)
        write_snapshot(self.program, "Alpha", 12)
        self.process = self.program.start(self.processes, display=self.display, bus=self.bus)
        self.main = wait_until(lambda: self.display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        self.program.wait_ready(self.process)
        # The desk asks for its name once its window is on screen, and the bus answers a moment later.
        wait_until(lambda: self.bus.has_owner(SERVICE), "the desk's name on the session bus")

    def gdbus(self, interface, method, *args, check=True):
        result = subprocess.run(
            [tool("gdbus"), "call", "--session", "--dest", SERVICE, "--object-path", PATH, "--method",
             f"{interface}.{method}", *args],
            env=self.bus.env(os.environ), capture_output=True, text=True, timeout=PATIENCE)
        if check and result.returncode != 0:
            raise AssertionError(f"{method} {args}: {result.stderr.strip()}")
        return result

    def orvalo(self, *args):
        result = subprocess.run(on_emulated_card([self.program.orvalo, *args]),
                                env=self.program.env(self.display, self.bus), cwd=self.root,
                                capture_output=True, text=True, timeout=PATIENCE)
        return result.returncode, result.stdout, result.stderr

    def title_shows(self, title):
        return wait_until(lambda: self.display.shown_windows(title) == [self.main], f"the title {title!r}")

    def wait_register(self, reg, value, what):
        wait_until(lambda: self.program.register(reg) == value, f"{what}: 0x{reg:02X} = 0x{value:04X}")

    def keys(self, *keys):
        self.display.xdotool("mousemove", "0", "0")
        self.display.focus(self.main)
        self.display.xdotool("key", *keys)

    def test_theSnapshotsMenuItsKeysTheModifiedMarkAndSaveAsNew(self):
        # Alt+S opens the menu; Escape closes it. Ctrl+3 loads the third listed: Alpha, Default (the program
        # folder's), Studio.
        self.keys("alt+s")
        menu = wait_until(lambda: [w for w in self.display.shown_windows() if w != self.main], "the menu")[0]
        self.keys("Escape")
        wait_until(lambda: not self.display.is_shown(menu), "the menu to close")
        self.keys("ctrl+3")
        self.title_shows(MAIN_TITLE + " - Studio.ovs")
        self.wait_register(LINE, level_register(11), "Studio's Line level")

        # A fader change marks the title until the next save.
        self.gdbus(DESK, "Set", "Volume.Line", "+2")
        self.title_shows(MAIN_TITLE + " - Studio.ovs*")

        # Save as New: a good name saves and becomes current; an existing one keeps the question open.
        self.keys("alt+s", "n")
        dialog = wait_until(lambda: self.display.shown_windows("Save as New Snapshot"), "the name box")[0]
        self.display.focus(dialog)
        self.display.xdotool("type", "Live")
        self.display.xdotool("key", "Return")
        self.title_shows(MAIN_TITLE + " - Live.ovs")
        self.assertIn("Line=13", read_text(self.program.path("Live.ovs")))

        studio = read_text(self.program.path("Studio.ovs"))
        self.keys("alt+s", "n")
        dialog = wait_until(lambda: self.display.shown_windows("Save as New Snapshot"), "the name box")[0]
        self.display.focus(dialog)
        self.display.xdotool("type", "Studio")
        self.display.xdotool("key", "Return")
        # The refusal shows in the question, still open with the name typed: one more letter saves it.
        self.display.xdotool("type", "2")
        self.display.xdotool("key", "Return")
        self.title_shows(MAIN_TITLE + " - Studio2.ovs")
        wait_until(lambda: not self.display.is_shown(dialog), "the question to close")
        self.assertTrue(os.path.exists(self.program.path("Studio2.ovs")))
        self.assertEqual(read_text(self.program.path("Studio.ovs")), studio)

    def test_theSessionBusActivatesHidesRecallsSetsAndGets(self):
        self.gdbus(DESK, "Set", "Volume.Line", "20")
        self.wait_register(LINE, level_register(20), "Set")
        self.assertEqual(self.gdbus(DESK, "Get", "Volume.Line").stdout.strip(), "(20,)")
        self.assertIn("'Volume.Line'", self.gdbus(DESK, "Keys").stdout)
        wait_until(lambda: "Line=20" in read_text(self.program.path("Last.ovs")),
                   "Last.ovs to hold the change once the desk is at rest")

        self.gdbus(APPLICATION, "ActivateAction", "hide", "[]", "{}")
        wait_until(lambda: not self.display.window(self.main)["mapped"], "the desk to hide")
        self.gdbus(APPLICATION, "Activate", "{}")
        wait_until(lambda: self.display.window(self.main)["mapped"], "the desk to come back")

        self.gdbus(APPLICATION, "ActivateAction", "recall", "[<'Studio'>]", "{}")
        self.title_shows(MAIN_TITLE + " - Studio.ovs")
        self.wait_register(LINE, level_register(11), "the recalled Line level")
        self.gdbus(APPLICATION, "Open", f"['file://{self.program.path('Alpha.ovs')}']", "{}")
        self.title_shows(MAIN_TITLE + " - Alpha.ovs")

        registers = self.program.registers()
        for interface, method, *args in ((DESK, "Set", "Volume.Nothing", "1"), (DESK, "Set", "Mute.Line", "2"),
                                         (DESK, "Get", "Pan.Mic"), (DESK, "Recall", "../Studio"),
                                         (DESK, "Recall", "Missing"),
                                         (APPLICATION, "ActivateAction", "recall", "[<'Missing'>]", "{}"),
                                         (APPLICATION, "ActivateAction", "jump", "[]", "{}"),
                                         (DESK, "Run", "['--set', 'Volume.Line=3', '--recall', 'Missing']"),
                                         (DESK, "Run", "['EXIT']"), (DESK, "Run", "['--device=hw:0']")):
            with self.subTest(method=method, args=args):
                result = self.gdbus(interface, method, *args, check=False)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("InvalidArgs", result.stderr)
        # The reason quotes a control character in what was sent, so it stays one line.
        result = self.gdbus(DESK, "Set", "Vol\nume", "1", check=False)
        self.assertIn("unknown control 'Vol\\nume'", result.stderr)
        self.assertEqual(self.program.registers(), registers)
        self.title_shows(MAIN_TITLE + " - Alpha.ovs")

    def test_theCommandLineGoesToTheRunningDesk(self):
        self.assertEqual(self.orvalo("--set", "Volume.Line=-9dB", "--set", "Mute.Line=1", "--get", "Volume.Line"),
                         (0, "17\n", ""))
        self.wait_register(LINE, 0x8000 | level_register(17), "the script's changes")
        self.assertEqual(self.orvalo("--recall", "Studio")[0], 0)
        self.title_shows(MAIN_TITLE + " - Studio.ovs")

        registers = self.program.registers()
        # A line is judged whole on the desk before its first step runs; a key with a newline or an escape in
        # it is quoted in the one line.
        for args in (("--set", "Volume.Foo=1"), ("--set", "Volume.Line=32"), ("--recall", "../Studio"),
                     ("--recall", "Missing"), ("--get", "Pan.Mic"), ("--set", "Volume.Line=3", "--recall", "Missing"),
                     ("--set", "Volume.Line=+1", "--get", "Volume.Line", "--recall", "Missing"),
                     ("--set", "Vol\nume=1"), ("--set", "Volume.Line=\x1b[2J")):
            with self.subTest(args=args):
                status, out, err = self.orvalo(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("Orvalo: "), err)
        self.assertEqual(self.program.registers(), registers)
        self.assertIsNone(self.process.poll())


class StartUpBox(EndToEndTest):
    def test_theDeskTakesNoCallUntilItsLastDeskIsBackAndAScriptWaitsForIt(self):
        display = Display(self.processes, self.root)
        bus = SessionBus(self.processes, self.root)
        program = ProgramFolder(self.root)
        # Neither Last.ovs nor Default.ovs: the start-up restore ends in a box.
        os.remove(program.path("Default.ovs"))
        program.start(self.processes, display=display, bus=bus)
        main = wait_until(lambda: display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        box = wait_until(lambda: display.boxes_of(main), "the start-up box")[0]

        # While the box is open the desk is not on the bus: a call there could be undone by the restore. A
        # script started now waits for its turn.
        self.assertFalse(bus.has_owner(SERVICE))
        script = self.processes.start(on_emulated_card([program.orvalo, "--set", "Volume.Line=20"]),
                                      env=program.env(display, bus), cwd=self.root, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, text=True)
        display.focus(box)
        display.xdotool("key", "Return")
        wait_until(lambda: not display.is_shown(box), "the box to close")

        out, err = script.communicate(timeout=PATIENCE)
        self.assertEqual((script.returncode, out, err), (0, "", ""))
        self.assertTrue(bus.has_owner(SERVICE))
        self.assertEqual(program.register(LINE) & 0x1F1F, level_register(20))


class DeskWithoutBus(EndToEndTest):
    def test_aDeskWithoutASessionBusCannotBeReachedAndNothingChanges(self):
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        process = program.start(self.processes, display=display)
        program.wait_ready(process)
        registers = program.registers()
        result = subprocess.run(on_emulated_card([program.orvalo, "--set", "Volume.Line=3"]),
                                env=program.env(display), cwd=self.root, capture_output=True, text=True,
                                timeout=PATIENCE)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertEqual(result.stderr, "Orvalo: a desk is running, but without a session bus it cannot be "
                                        "reached; nothing changed\n")
        self.assertEqual(program.registers(), registers)
        self.assertIsNone(process.poll())


class NoDesk(EndToEndTest):
    def test_withoutADeskTheCommandLineActsAsExitWithoutAWindow(self):
        program = ProgramFolder(self.root)
        write_snapshot(program, "Studio", 11)

        def orvalo(*args):
            result = subprocess.run(on_emulated_card([program.orvalo, *args]), env=program.env(),
                                    cwd=self.root, capture_output=True, text=True, timeout=PATIENCE)
            return result.returncode, result.stdout, result.stderr

        registers = program.registers()
        for args in (("--set", "Volume.Master=40"), ("--set", "Nothing=1"), ("--recall", "Missing"),
                     ("--recall", "a/b"), ("--set", "Volume.Master")):
            with self.subTest(args=args):
                status, out, err = orvalo(*args)
                self.assertEqual((status, out, err.count("\n")), (2, "", 1), err)
        self.assertEqual(program.registers(), registers)
        self.assertFalse(os.path.exists(program.path("Last.ovs")), "a refused script changes no file")

        # Default.ovs: Master at 25. The change is made on the last desk, put into the card and saved.
        self.assertEqual(orvalo("--set", "Volume.Master=-2", "--get", "Volume.Master"), (0, "23\n", ""))
        self.assertEqual(program.register(MASTER), level_register(23))
        self.assertEqual(read_ini(program.path("Last.ovs"))[("volumes", "master")], "23")
        self.assertEqual(orvalo("--recall", "Studio", "--get", "Volume.Line"), (0, "11\n", ""))
        self.assertEqual(program.register(LINE), level_register(11))
        self.assertEqual(orvalo("--get", "Volume.Master"), (0, "31\n", ""))


if __name__ == "__main__":
    unittest.main()
