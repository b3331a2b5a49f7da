"""The desk as a native Wayland client, on a headless compositor of the test's own (sway) with a session bus
and a StatusNotifierItem panel: it draws, its item registers and brings a hidden desk back, File > Exit and
SIGTERM save, and a place stored by a run on X11 neither moves the window nor is lost (the compositor
places every window itself)."""

import os
import signal
import sys

from orvalo_e2e import (Compositor, CompositorUnavailable, EndToEndTest, ProgramFolder, SessionBus,
                        StatusNotifierPanel, read_ini, run_tests, wait_until)

MAIN_TITLE = "Orvalo v1.1"
# Another program sets the CD register to attenuation 4 on both sides: the desk saves CD level 27.
CD_REGISTER = "0x12"
CD_AT_27 = "0x0404"
# The menu bar and the strips: the client area's height inside openbox's frame on X11, 350 pixels outside.
DESK_HEIGHT = 329


class WaylandDesk(EndToEndTest):
    def setUp(self):
        super().setUp()
        try:
            self.compositor = Compositor(self.processes, self.root)
        except CompositorUnavailable as reason:
            self.skipTest(str(reason))
        self.program = ProgramFolder(self.root)

    def start(self, *args, bus=None):
        process = self.program.start(self.processes, *args, display=self.compositor, bus=bus)
        self.program.wait_ready(process)
        return process

    def shown_window(self):
        return wait_until(lambda: self.compositor.windows(MAIN_TITLE), "the desk's window to show")[0]

    def assertEndedAndSaved(self, process):
        self.assertEqual(self.wait_exit(process), 0, self.program.output())
        self.assertEqual(self.program.output(), "")
        self.assertEqual(read_ini(self.program.path("Last.ovs"))[("volumes", "cd")], "27")
        return read_ini(self.program.path("Orvalo.INI"))

    def test_theDeskDrawsWhereTheCompositorPutsItAndFileExitSaves(self):
        # No session bus, as in a compositor started from a text console: nothing to show the item either.
        # A place stored on X11, off this screen: the compositor places the window regardless.
        with open(self.program.path("Orvalo.INI"), "w") as settings:
            settings.write("[WindowPlacement]\nLeft=-3000\nTop=-3000\n")
        process = self.start()
        node = self.shown_window()
        window = node["rect"]
        # Sway draws the frame itself and tells the client of none: the client area holds the menu bar and
        # the desk alone, as inside a window manager's frame on X11, with no band below the switch row.
        self.assertEqual(node["window_rect"]["height"], DESK_HEIGHT)
        width, height = Compositor.SCREEN
        self.assertTrue(0 <= window["x"] and window["x"] + window["width"] <= width and 0 <= window["y"]
                        and window["y"] + window["height"] <= height, window)
        # Drawn: strips, knobs and faders in many colours, not a bare surface.
        self.assertGreater(len(self.compositor.colours(window)), 200)

        self.program.card("set", CD_REGISTER, CD_AT_27)
        self.compositor.type("-M", "alt", "f", "-m", "alt", "x")
        settings = self.assertEndedAndSaved(process)
        self.assertIn(("misc", "workingdir"), settings)
        self.assertEqual((settings[("windowplacement", "left")], settings[("windowplacement", "top")]),
                         ("-3000", "-3000"))

    def test_aHiddenDeskComesBackThroughItsItemAndSigtermSaves(self):
        bus = SessionBus(self.processes, self.root)
        panel = StatusNotifierPanel(self.processes, bus)
        events = self.compositor.window_events(self.processes)
        process = self.start("HIDE", bus=bus)
        item = panel.item()
        # A second after its start the desk leaves the screen for the panel.
        events.wait_for("close", MAIN_TITLE)
        self.assertEqual(self.compositor.windows(MAIN_TITLE), [])

        panel.ask("call", item, "Activate", 0, 0)
        self.shown_window()
        self.program.card("set", CD_REGISTER, CD_AT_27)
        os.kill(process.pid, signal.SIGTERM)
        self.assertIn(("misc", "workingdir"), self.assertEndedAndSaved(process))


if __name__ == "__main__":
    sys.exit(run_tests())
