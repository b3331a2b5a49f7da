"""`orvalo HIDE` with a notification area: the desk shows, hides in the tray a second later and keeps
running; a double-click on its tray icon brings it back where it was. The middle button on the icon switches
Line Out's mute and the wheel moves Line Out's fader."""

import time
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, TrayHost, wait_until

MAIN_TITLE = "Orvalo v1.1"
LINE_OUT = 0x02
MUTE_BIT = 0x8000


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

    def test_theMiddleButtonAndTheWheelOnTheIconWorkLineOut(self):
        display = Display(self.processes, self.root)
        tray = TrayHost(self.processes, display, self.root)
        program = ProgramFolder(self.root)
        program.wait_ready(program.start(self.processes, display=display))
        icon = wait_until(lambda: tray.embedded_icon("Orvalo"), "the icon in the notification area")
        on_icon = ["mousemove", "--window", str(icon), "4", "4"]
        # Far enough from the first click that a quick second one is not taken for a double-click.
        elsewhere_on_icon = ["mousemove", "--window", str(icon), "16", "16"]

        display.xdotool(*on_icon, "click", "2")
        wait_until(lambda: program.register(LINE_OUT) & MUTE_BIT, "Line Out to mute")
        display.xdotool(*elsewhere_on_icon, "click", "2")
        wait_until(lambda: not program.register(LINE_OUT) & MUTE_BIT, "Line Out to sound again")

        # Line Out starts at 25 (attenuation 6 on both sides): a notch up is 26, three down 23.
        display.xdotool(*on_icon, "click", "4")
        wait_until(lambda: program.register(LINE_OUT) == 0x0505, "Line Out one step up")
        display.xdotool(*on_icon, "click", "--repeat", "3", "--delay", "50", "5")
        wait_until(lambda: program.register(LINE_OUT) == 0x0808, "Line Out three steps down")


if __name__ == "__main__":
    unittest.main()
