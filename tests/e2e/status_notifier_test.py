"""The desk in a panel that shows StatusNotifierItems and knows no XEmbed (Plasma, LXQt, Xfce, the Wayland
panels): Orvalo's own item registers with the watcher, tells what it is, and takes the panel's click, middle
click and wheel; a panel that restarts gets the item again, and one that goes away gives the desk back."""

import os
import unittest

from orvalo_e2e import (Display, EndToEndTest, ProgramFolder, SessionBus, StatusNotifierPanel, wait_until)

MAIN_TITLE = "Orvalo v1.1"
LINE_OUT = 0x02
MUTE_BIT = 0x8000


class StatusNotifierItemPanel(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.bus = SessionBus(self.processes, self.root)
        self.panel = StatusNotifierPanel(self.processes, self.bus)
        self.program = ProgramFolder(self.root)

    def start_hidden(self):
        process = self.program.start(self.processes, "HIDE", display=self.display, bus=self.bus)
        window = wait_until(lambda: self.display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        self.program.wait_ready(process)
        item = self.panel.item()
        wait_until(lambda: not self.display.window(window)["mapped"], "the desk to hide in the panel")
        return process, window, item

    def test_theItemSaysWhatItIsAndThePanelsRequestsReachTheDesk(self):
        process, window, item = self.start_hidden()
        get = lambda name: self.panel.ask("get", item, name)  # noqa: E731
        self.assertEqual([get("Id"), get("Category"), get("Title"), get("Status"), get("IconName")],
                         ["orvalo", "Hardware", "Orvalo", "Active", "orvalo"])
        self.assertFalse(get("ItemIsMenu"))
        # (width, height, bytes): ARGB32, four bytes a pixel, at the sizes the icon is installed at.
        self.assertEqual(get("IconPixmap"), [[16, 16, 1024], [32, 32, 4096], [48, 48, 9216]])
        self.assertEqual(get("ToolTip")[2], "Orvalo: emulated card - Line Out -9.0 dB")
        # The optional properties hosts ask for are answered: nothing overlays, asks for attention or moves,
        # and there is no menu.
        self.assertEqual([get(name) for name in ("OverlayIconName", "OverlayIconPixmap", "AttentionIconName",
                                                 "AttentionIconPixmap", "AttentionMovieName", "Menu")],
                         ["", [], "", [], "", "/NO_DBUSMENU"])
        # A theme folder that holds the icon under its name at the sizes panels draw, for a panel whose own
        # theme lacks it (this build was never installed).
        theme = get("IconThemePath")
        for size in (16, 22, 24, 32, 48, 64):
            self.assertTrue(os.path.isfile(os.path.join(theme, f"hicolor/{size}x{size}/apps/orvalo.png")), size)

        # The panel's click shows the hidden desk, and on a shown desk leaves it shown.
        for _ in range(2):
            self.panel.ask("call", item, "Activate", 0, 0)
            wait_until(lambda: self.display.window(window)["mapped"], "the desk to show")

        # The middle click switches Line Out's mute, as a click on the switch does, both ways.
        self.panel.ask("call", item, "SecondaryActivate", 0, 0)
        wait_until(lambda: self.program.register(LINE_OUT) & MUTE_BIT, "Line Out to mute")
        wait_until(lambda: get("ToolTip")[2] == "Orvalo: emulated card - Line Out muted", "the tooltip")
        self.panel.ask("call", item, "SecondaryActivate", 0, 0)
        wait_until(lambda: not self.program.register(LINE_OUT) & MUTE_BIT, "Line Out to sound again")

        # A notch up is one step (1.5 dB) up; two notches down, two steps down; a horizontal scroll nothing.
        tooltips = self.panel.ask("tooltips")
        self.panel.ask("call", item, "Scroll", 120, "vertical")
        wait_until(lambda: self.program.register(LINE_OUT) == 0x0505, "Line Out one step up")
        self.panel.ask("call", item, "Scroll", 999, "horizontal")
        self.panel.ask("call", item, "Scroll", -240, "vertical")
        wait_until(lambda: self.program.register(LINE_OUT) == 0x0707, "Line Out two steps down")
        self.assertEqual(get("ToolTip")[2], "Orvalo: emulated card - Line Out -10.5 dB")
        self.assertGreater(self.panel.ask("tooltips"), tooltips, "the panel is told of each new tooltip")

        self.panel.ask("call", item, "ContextMenu", 0, 0)
        self.assertIsNone(process.poll())

    def test_aRestartedPanelGetsTheItemAgainAndAPanelThatIsGoneGivesTheDeskBack(self):
        process, window, first = self.start_hidden()
        self.panel.stop()
        wait_until(lambda: self.display.window(window)["mapped"], "the desk to come back without a panel")

        self.panel = StatusNotifierPanel(self.processes, self.bus)
        self.assertEqual(self.panel.item(), first)
        self.panel.ask("call", first, "Activate", 0, 0)
        self.assertIsNone(process.poll())


if __name__ == "__main__":
    unittest.main()
