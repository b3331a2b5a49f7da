"""The desk in LXQt's own panel (lxqt-panel of the Debian package, its status-notifier plugin alone, on a
session bus of the test's own): the panel draws the item's icon for a build that was never installed, whose
icon no icon theme of the machine holds, and a click on it brings the hidden desk back. The screenshot of the
panel is copied to the path in ORVALO_E2E_SCREENSHOT, where set, for a person to look at."""

import os
import shutil
import unittest

from orvalo_e2e import (EndToEndTest, Display, LXQtPanel, ProgramFolder, SessionBus, wait_until, write_png)

MAIN_TITLE = "Orvalo v1.1"


def drawn(before, after):
    """The box {x, y, width, height} around the pixels that changed between two looks, or None."""
    changed = [(x, y) for y, (old, new) in enumerate(zip(before, after))
               for x, (a, b) in enumerate(zip(old, new)) if a != b]
    if not changed:
        return None
    xs, ys = [x for x, _ in changed], [y for _, y in changed]
    return {"x": min(xs), "y": min(ys), "width": max(xs) - min(xs) + 1, "height": max(ys) - min(ys) + 1,
            "pixels": len(changed)}


class LXQtPanelTest(EndToEndTest):
    def test_thePanelDrawsTheIconOfABuildThatWasNeverInstalledAndItsClickShowsTheDesk(self):
        display = Display(self.processes, self.root)
        bus = SessionBus(self.processes, self.root)
        panel = LXQtPanel(self.processes, display, bus, self.root)
        empty = panel.pixels()
        program = ProgramFolder(self.root)
        process = program.start(self.processes, "HIDE", display=display, bus=bus)
        window = wait_until(lambda: display.shown_windows(MAIN_TITLE), "the desk to show")[0]
        program.wait_ready(process)
        wait_until(lambda: not display.window(window)["mapped"], "the desk to hide in the panel")

        # The icon: a picture of about the panel's icon size, in the panel, where there was none.
        looks = [None]

        def settled_icon():
            pixels = panel.pixels()
            icon = drawn(empty, pixels)
            settled = icon is not None and looks[0] is not None and icon == drawn(empty, looks[0])
            looks[0] = pixels
            return icon if settled else None

        icon = wait_until(settled_icon, "the panel to draw the item's icon")
        screenshot = os.path.join(self.root, "lxqt-panel.png")
        write_png(screenshot, looks[0])
        if os.environ.get("ORVALO_E2E_SCREENSHOT"):
            shutil.copy(screenshot, os.environ["ORVALO_E2E_SCREENSHOT"])
        self.assertGreaterEqual(min(icon["width"], icon["height"]), 12, icon)
        self.assertLessEqual(max(icon["width"], icon["height"]), 64, icon)
        self.assertGreater(icon["pixels"], 50, icon)

        place = panel.place()
        display.xdotool("mousemove", str(place["x"] + icon["x"] + icon["width"] // 2),
                        str(place["y"] + icon["y"] + icon["height"] // 2), "click", "1")
        wait_until(lambda: display.window(window)["mapped"], "the desk to come back")
        self.assertIsNone(process.poll())


if __name__ == "__main__":
    unittest.main()
