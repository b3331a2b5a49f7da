"""`orvalo HIDE` with a notification area: the desk shows, hides in the tray a second later and keeps
running; a double-click on its tray icon brings it back where it was."""

import time
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, TrayHost, wait_until

MAIN_TITLE = "Orvalo v1.1"


class HideToTray(EndToEndTest):
    def test_hideStartHidesToTheTrayAndADoubleClickOnTheIconShowsTheDeskAgain(self):
        display = Display(self.processes, self.root)
        tray = TrayHost(self.processes, display, self.root)
        program = ProgramFolder(self.root)

        process = program.start(self.processes, "HIDE", display=display)
        window = wait_until(lambda: display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        shown = display.window(window)
        ready = program.wait_ready(process)
        icon = wait_until(lambda: tray.embedded_icon("Orvalo"), "the icon in the notification area")

        wait_until(lambda: not display.window(window)["mapped"], "the desk to hide")
        self.assertGreater(time.monotonic() - ready, 0.9)
        self.assertIsNone(process.poll(), "orvalo must live on in the tray")
        self.assertTrue(display.window(icon)["mapped"])

        # Both clicks must reach the tray host within the double-click interval; on a busy display they may
        # not, so the double-click is repeated until the desk shows (a double-click on a shown desk does
        # nothing).
        def double_click_shows():
            display.xdotool("mousemove", "--window", str(icon), "8", "8",
                            "click", "--repeat", "2", "--delay", "80", "1")
            try:
                return wait_until(lambda: display.window(window)["mapped"], "the desk to show again",
                                  timeout=2)
            except AssertionError:
                return False

        wait_until(double_click_shows, "a double-click to show the desk again")
        again = display.window(window)
        self.assertEqual((again["x"], again["y"]), (shown["x"], shown["y"]))
        self.assertIsNone(process.poll())


if __name__ == "__main__":
    unittest.main()
