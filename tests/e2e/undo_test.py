"""Undo and redo from the keyboard on a running desk, through the X server: another program's change and a
solo, each taken back and forth with Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y while the card's registers are read
back. The card's notices of the undo's own writes never become steps: a redo after them still redoes."""

import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, read_ini, wait_until

MAIN_TITLE = "Orvalo v1.1"

# The Line strip's solo switch, in desk pixels (the window's client area below the menu bar).
LINE_SOLO = (29 + 10, 275 + 10)

LINE, CD = 0x10, 0x12


class Undo(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.program = ProgramFolder(self.root)
        # Default.ovs: every strip unmuted at level 23 (attenuation 8), pans centred.
        self.process = self.program.start(self.processes, display=self.display)
        self.main = wait_until(lambda: self.display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        self.program.wait_ready(self.process)

    def desk_origin(self):
        """Screen position of the desk's top-left corner: the File menu opens right under the menu bar."""
        window = self.display.window(self.main)
        self.display.xdotool("mousemove", "0", "0")
        self.display.focus(self.main)
        self.display.xdotool("key", "alt+f")
        menu = wait_until(self.file_menu, "the File menu")
        top = self.display.window(menu)["y"]
        self.display.xdotool("key", "Escape")
        wait_until(lambda: not self.file_menu(), "the File menu to close")
        return window["x"], top

    def file_menu(self):
        window = self.display.window(self.main)
        for other in self.display.shown_windows():
            place = self.display.window_if_there(other) if other != self.main else None
            if place and 0 <= place["x"] - window["x"] < 60 and 0 < place["y"] - window["y"] < 60:
                return other
        return None

    def keys(self, keys, reg, value):
        self.display.focus(self.main)
        self.display.xdotool("key", keys)
        wait_until(lambda: self.program.register(reg) == value,
                   f"{keys}: register 0x{reg:02X} = 0x{value:04X}")

    def saved_line_level(self):
        try:
            return read_ini(self.program.path("Last.ovs"))["volumes", "line"]
        except (OSError, KeyError):
            return None

    def test_keysTakeAnOutsideChangeAndASoloBackAndForth(self):
        self.assertEqual((self.program.register(LINE), self.program.register(CD)), (0x0808, 0x0808))

        # Another program's change; the save at rest shows that the desk has followed it.
        self.program.card("set", hex(LINE), "0x0404")
        wait_until(lambda: self.saved_line_level() == "27", "the desk to follow and save the outside change")
        self.keys("ctrl+z", LINE, 0x0808)
        self.keys("ctrl+shift+z", LINE, 0x0404)
        self.keys("ctrl+z", LINE, 0x0808)
        self.keys("ctrl+y", LINE, 0x0404)

        origin = self.desk_origin()
        self.display.xdotool("mousemove", str(origin[0] + LINE_SOLO[0]), str(origin[1] + LINE_SOLO[1]))
        self.display.xdotool("click", "1")
        wait_until(lambda: self.program.register(CD) == 0x8808, "the Line solo to mute CD")
        self.keys("ctrl+z", CD, 0x0808)
        self.assertEqual(self.program.register(LINE), 0x0404, "only the solo is taken back")
        self.keys("ctrl+y", CD, 0x8808)

        # Two steps back: the solo, then the outside change.
        self.keys("ctrl+z", CD, 0x0808)
        self.keys("ctrl+z", LINE, 0x0808)

        self.display.focus(self.main)
        self.display.xdotool("key", "alt+f")
        wait_until(self.file_menu, "the File menu")
        self.display.xdotool("key", "x")
        self.assertEqual(self.wait_exit(self.process), 0, self.program.output())
        saved = read_ini(self.program.path("Last.ovs"))
        self.assertEqual((saved["volumes", "line"], saved["mutes", "cd"]), ("23", "0"))


if __name__ == "__main__":
    unittest.main()
