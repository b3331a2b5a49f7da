"""The desk's place on the screen, under a window manager that frames it (openbox) and without one: the
first run centres it, and each start puts it back exactly where the last run left it, however often it
closes and starts, hides in the tray or comes back from it."""

import unittest

from orvalo_e2e import (Display, EndToEndTest, ProgramFolder, TrayHost, WindowManager, read_ini,
                        wait_until)

MAIN_TITLE = "Orvalo v1.1"
SCREEN = (1024, 768)  # the test display's only screen; no panel reserves any of it


def corner_of(frame):
    return frame["x"], frame["y"]


def size_of(frame):
    return frame["width"], frame["height"]


def centred(size):
    return (SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2


class PlaceTest(EndToEndTest):
    def stored_place(self):
        values = read_ini(self.program.path("Orvalo.INI"))
        return int(values["windowplacement", "left"]), int(values["windowplacement", "top"])

    def store_place(self, left, top):
        with open(self.program.path("Orvalo.INI"), "w", encoding="utf-8") as file:
            file.write(f"[WindowPlacement]\nLeft={left}\nTop={top}\n")

    def start(self, *args):
        process = self.program.start(self.processes, *args, display=self.display)
        window = wait_until(lambda: self.windows.shown_windows(MAIN_TITLE), "the desk to show")[0]
        self.program.wait_ready(process)
        return process, window

    def finish(self, process):
        self.assertEqual(self.wait_exit(process), 0, self.program.output())


class UnderAWindowManager(PlaceTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.wm = WindowManager(self.processes, self.display, self.root)
        self.tray = TrayHost(self.processes, self.display, self.root)
        self.program = ProgramFolder(self.root)
        self.windows = self.wm

    def corner(self, window, expected):
        """The frame's corner once it is at `expected`, or where it is after a while."""
        frame = self.wm.frame_when(window, lambda frame: corner_of(frame) == expected)
        return corner_of(frame) if frame else None

    def centred_frame(self, window):
        """The frame once it is centred, or as it is after a while."""
        return self.wm.frame_when(window, lambda frame: corner_of(frame) == centred(size_of(frame)))

    def close(self, process, window):
        self.wm.click_close_button(window)
        self.finish(process)

    def test_theFirstRunIsCentredAndThePlaceHoldsOverRestartsAndTheTray(self):
        process, window = self.start()
        frame = self.centred_frame(window)
        self.assertEqual(corner_of(frame), centred(size_of(frame)))
        self.assertEqual(frame["height"], 350)
        self.wm.drag_caption(window, -150, 120)
        wait_until(lambda: (self.wm.frame(window) or frame)["y"] > frame["y"] + 100, "the drag to move the desk")
        place = corner_of(self.wm.settled_frame(window))
        self.close(process, window)
        self.assertEqual(self.stored_place(), place)

        for run in range(3):
            with self.subTest(run=run):
                process, window = self.start()
                self.assertEqual(self.corner(window, place), place)
                if run == 1:
                    # The window manager's minimise hides the desk in the tray; the icon brings it back.
                    self.display.xdotool("windowminimize", str(window))
                    wait_until(lambda: not self.display.is_shown(window), "the desk to hide")
                    icon = wait_until(lambda: self.tray.embedded_icon("Orvalo"), "the tray icon")
                    self.display.xdotool("mousemove", "--window", str(icon), "8", "8",
                                         "click", "--repeat", "2", "--delay", "80", "1")
                    wait_until(lambda: self.display.is_shown(window), "the desk to show again")
                    self.assertEqual(self.corner(window, place), place)
                self.close(process, window)
                self.assertEqual(self.stored_place(), place)

    def test_aHideStartComesBackFromTheTrayWhereItWas(self):
        self.store_place(100, 150)
        # The desk shows for a moment before it hides, which a busy machine can leave too short for any poll
        # to see: the window is found by its title whether it shows or not, and its place is checked once the
        # tray brings it back.
        process = self.program.start(self.processes, "HIDE", display=self.display)
        window = wait_until(lambda: self.display.windows_named(MAIN_TITLE), "the desk's window")[0]
        self.program.wait_ready(process)
        wait_until(lambda: not self.display.is_shown(window), "the desk to hide")
        icon = wait_until(lambda: self.tray.embedded_icon("Orvalo"), "the tray icon")
        self.display.xdotool("mousemove", "--window", str(icon), "8", "8",
                             "click", "--repeat", "2", "--delay", "80", "1")
        wait_until(lambda: self.display.is_shown(window), "the desk to show again")
        self.assertEqual(self.corner(window, (100, 150)), (100, 150))
        self.close(process, window)
        self.assertEqual(self.stored_place(), (100, 150))

    def test_aPlaceOffTheScreenComesBackWholeAndTheAboutBoxOpensCentred(self):
        self.store_place(-5000, 5000)
        process, window = self.start()
        whole = self.wm.frame_when(window, lambda frame: corner_of(frame) == (0, SCREEN[1] - frame["height"]))
        self.assertEqual(corner_of(whole), (0, SCREEN[1] - whole["height"]))

        box = self.open_about_box(window)
        box_frame = self.centred_frame(box)
        self.assertEqual(corner_of(box_frame), centred(size_of(box_frame)))
        self.close_box(box)
        # The second time it opens where it was.
        box = self.open_about_box(window)
        self.assertEqual(self.corner(box, corner_of(box_frame)), corner_of(box_frame))
        self.close_box(box)
        self.close(process, window)

    def open_about_box(self, window):
        self.display.focus(window)
        self.display.xdotool("key", "alt+h", "a")
        return wait_until(lambda: self.wm.boxes_of(window), "the About box")[0]

    def close_box(self, box):
        self.display.focus(box)
        self.display.xdotool("key", "Return")
        wait_until(lambda: not self.display.is_shown(box), "the About box to close")


class WithoutAWindowManager(PlaceTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.program = ProgramFolder(self.root)
        self.windows = self.display

    def corner(self, window):
        place = self.display.window(window)
        return place["x"], place["y"]

    def exit(self, process, window):
        self.display.focus(window)
        self.display.xdotool("key", "alt+f", "x")
        self.finish(process)

    def test_theFirstRunIsCentredAndThePlaceHoldsOverRestarts(self):
        process, window = self.start()
        place = self.display.window(window)
        self.assertEqual((place["x"], place["y"]), centred((place["width"], place["height"])))
        self.display.xdotool("windowmove", "--sync", str(window), "200", "120")
        self.exit(process, window)
        self.assertEqual(self.stored_place(), (200, 120))

        for run in range(2):
            with self.subTest(run=run):
                process, window = self.start()
                self.assertEqual(self.corner(window), (200, 120))
                self.exit(process, window)
                self.assertEqual(self.stored_place(), (200, 120))


if __name__ == "__main__":
    unittest.main()
