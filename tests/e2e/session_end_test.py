"""The end of a session keeps the last desk: kill, logout (SIGHUP) and Ctrl+C close the desk as File > Exit
does, also while a box, a dialog or a menu is open, and a desk that is killed outright, or whose X server goes
away, has already saved its last change."""

import os
import signal
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, WindowManager, read_ini, wait_until

MAIN_TITLE = "Orvalo v1.1"
# Where ST lies on the desk (the client area below the menu bar), in desk pixels.
STEREO_RECORD = (354 + 10, 16 + 6)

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



class EndWithSomethingOpen(EndToEndTest):
    """Each end signal while something of the desk is open, under a window manager, with a change from
    another program made meanwhile: what is open closes first, then the close sequence runs once, from the
    main loop. A close run from inside the box's own loop used to free the window under the running box."""

    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.wm = WindowManager(self.processes, self.display, self.root)

    def start(self, name, last_desk=True):
        program = ProgramFolder(self.subfolder(name))
        if last_desk:
            # Line records, so that ST asks the feedback question.
            with open(program.path("Last.ovs"), "w") as file:
                file.write("[VOLUMES]\nCd=23\n[MISC]\nRecord Source=4\n")
        else:
            os.remove(program.path("Default.ovs"))
        process = program.start(self.processes, display=self.display)
        main = wait_until(lambda: self.wm.shown_windows(MAIN_TITLE), "the desk to show")[0]
        if last_desk:
            program.wait_ready(process)
        return program, process, main

    def keys(self, main, *keys):
        # The pointer goes off the window first, so that no tooltip opens meanwhile.
        self.display.xdotool("mousemove", "0", "0")
        self.display.focus(main)
        self.display.xdotool("key", *keys)

    def box(self, main):
        return wait_until(lambda: self.wm.boxes_of(main), "the box")[0]

    def dialog(self, main, title):
        return wait_until(lambda: [window for window in self.wm.shown_windows(title)
                                   if self.display.transient_for(window) == main], f"the {title} dialog")[0]

    def menu(self, main):
        """The File menu: a window of its own whose corner lies under the desk's top left."""
        place = self.display.window(main)
        for other in self.display.shown_windows():
            where = self.display.window_if_there(other)
            if where and 0 <= where["x"] - place["x"] < 60 and 0 < where["y"] - place["y"] < 60:
                return other
        return None

    def open_menu(self, main):
        self.keys(main, "alt+f")
        return wait_until(lambda: self.menu(main), "the File menu")

    def ask_feedback_question(self, main):
        # The desk begins right under the File menu's top.
        menu_top = self.display.window(self.open_menu(main))["y"]
        self.display.xdotool("key", "Escape")
        wait_until(lambda: not self.menu(main), "the File menu to close")
        left = self.display.window(main)["x"]
        self.display.xdotool("mousemove", str(left + STEREO_RECORD[0]), str(menu_top + STEREO_RECORD[1]),
                             "click", "1")
        return self.box(main)

    def test_eachEndingSignalWithABoxDialogOrMenuOpenClosesItThenTheDeskAndLosesNothing(self):
        openings = {
            "about box": lambda main: (self.keys(main, "alt+h", "a"), self.box(main)),
            "save as dialog": lambda main: (self.keys(main, "alt+f", "a"), self.dialog(main, "Save Snapshot")),
            "open dialog": lambda main: (self.keys(main, "alt+f", "o"), self.dialog(main, "Open Snapshot")),
            "feedback question": self.ask_feedback_question,
            "start-up warning": self.box,
            "menu": self.open_menu,
        }
        for name, open_it in openings.items():
            for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
                with self.subTest(name, signal=number.name):
                    program, process, main = self.start(f"{name} {number.name}",
                                                        last_desk=name != "start-up warning")
                    open_it(main)
                    program.card("set", CD_REGISTER, CD_AT_27)
                    os.kill(process.pid, number)
                    self.assertEqual(self.wait_exit(process), 0, program.output())
                    self.assertEqual(program.output(), "")
                    self.assertIn(("misc", "workingdir"), read_ini(program.path("Orvalo.INI")))
                    # Also a desk that could restore nothing shows, and saves, what the card holds: never the
                    # designed desk's faders at the top.
                    self.assertEqual(saved_cd_level(program), "27")
                    if name != "start-up warning":
                        # No question was answered for the user: Line still records.
                        self.assertEqual(program.register(0x1A), 0x0404)


if __name__ == "__main__":
    unittest.main()
