"""Real mouse and keyboard input on the desk, through the X server: each gesture changes the codec register
it should, and the desk left by them is the one saved at the exit."""

import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, read_ini, wait_until

MAIN_TITLE = "Orvalo v1.1"

# Places on the desk, in desk pixels (the window's client area below the menu bar).
AUX_MUTE = (120 + 10, 275 + 10)
LINE_SLOT_LOW = (16 + 10, 250)  # the Line fader's slot far below its thumb
CD_KNOB = (56 + 15 + 12, 38 + 14)
STEREO_RECORD = (354 + 10, 16 + 6)  # "ST"


class DeskClicks(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.program = ProgramFolder(self.root)
        # Default.ovs: every strip unmuted at level 23 (attenuation 8), pans centred, Line recording.
        self.process = self.program.start(self.processes, display=self.display)
        self.main = wait_until(lambda: self.display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        self.program.wait_ready(self.process)
        self.origin = self.desk_origin()

    def desk_origin(self):
        """Screen position of the desk's top-left corner. The menu bar's height depends on the style; the
        File menu opens right under it."""
        window = self.display.window(self.main)
        self.open_file_menu()
        top = self.display.window(self.file_menu())["y"]
        self.display.xdotool("key", "Escape")
        wait_until(lambda: not self.file_menu(), "the File menu to close")
        return window["x"], top

    def open_file_menu(self):
        # The pointer goes off the window first, so that no tooltip is open or opens meanwhile.
        self.display.xdotool("mousemove", "0", "0")
        self.display.focus(self.main)
        self.display.xdotool("key", "alt+f")
        wait_until(self.file_menu, "the File menu")

    def file_menu(self):
        """The File menu's window: another window whose corner lies under the window's top left."""
        window = self.display.window(self.main)
        for other in self.display.shown_windows():
            place = self.display.window_if_there(other) if other != self.main else None
            if place and 0 <= place["x"] - window["x"] < 60 and 0 < place["y"] - window["y"] < 60:
                return other
        return None

    def move_to(self, place):
        self.display.xdotool("mousemove", str(self.origin[0] + place[0]), str(self.origin[1] + place[1]))

    def click(self, place):
        self.move_to(place)
        self.display.xdotool("click", "1")

    def wait_register(self, reg, value, what):
        wait_until(lambda: self.program.register(reg) == value,
                   f"{what}: register 0x{reg:02X} = 0x{value:04X}")

    def answer_feedback_warning(self, key):
        box = wait_until(lambda: self.display.boxes_of(self.main), "the feedback warning")[0]
        self.display.focus(box)
        self.display.xdotool("key", key)
        wait_until(lambda: not self.display.is_shown(box), "the warning to close")

    def test_clicksOnTheDeskChangeTheirRegistersAndTheExitSavesTheResult(self):
        registers = self.program.registers()
        self.assertEqual((registers[0x10], registers[0x12], registers[0x16], registers[0x1A]),
                         (0x0808, 0x0808, 0x0808, 0x0404))

        self.click(AUX_MUTE)
        self.wait_register(0x16, 0x8808, "the Aux mute switch")

        # A press on the slot steps the fader by one towards the pointer at once. The click's release
        # normally comes long before the 400 ms repeat; a display too busy to deliver it in time lets the
        # repeat add steps, all towards the pointer.
        self.click(LINE_SLOT_LOW)
        wait_until(lambda: self.program.register(0x10) != 0x0808, "the Line fader to step")
        stepped = self.program.register(0x10)
        self.assertEqual(stepped >> 8, stepped & 0xFF, "both sides of the centred Line strip alike")
        self.assertGreater(stepped & 0x1F, 0x08, "the fader stepped down, towards the pointer")

        # A knob turns by 10 pixels of upward movement per frame, the pointer hidden and pinned where the
        # drag began. Each frame is two pan steps to the right, which lowers the left side.
        self.move_to(CD_KNOB)
        start = self.display.pointer()
        self.display.xdotool("mousedown", "1")
        wait_until(self.display.pointer_hidden, "the pointer to hide for the knob drag")
        for expected in (0x0A08, 0x0C08):  # pan +2: left 21, right 23; pan +4: left 19, right 23
            self.display.xdotool("mousemove_relative", "--", "0", "-12")
            self.wait_register(0x12, expected, "the CD knob")
            wait_until(lambda: self.display.pointer() == start, "the pointer to be pinned back")
        self.display.xdotool("mouseup", "1")
        wait_until(lambda: not self.display.pointer_hidden(), "the pointer to show again")

        # "ST" asks first, since recording the mix could feed back; No keeps Line recording.
        self.click(STEREO_RECORD)
        self.answer_feedback_warning("n")
        self.assertEqual(self.program.register(0x1A), 0x0404)
        self.click(STEREO_RECORD)
        self.answer_feedback_warning("y")
        self.wait_register(0x1A, 0x0505, "Stereo Mix recording")

        self.open_file_menu()
        self.display.xdotool("key", "x")
        self.assertEqual(self.wait_exit(self.process), 0, self.program.output())
        saved = read_ini(self.program.path("Last.ovs"))
        self.assertEqual((saved["mutes", "aux"], saved["pans", "cd"], saved["misc", "record source"]),
                         ("1", "4", "5"))
        self.assertLessEqual(int(saved["volumes", "line"]), 22, "the Line fader one step down, or more")


if __name__ == "__main__":
    unittest.main()
