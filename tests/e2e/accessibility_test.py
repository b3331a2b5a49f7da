"""The desk through a real accessibility bus, as a screen reader or switch access finds it: at-spi2-core's
bus on the test's own session bus, the real orvalo on Xvfb answering it, and an AT-SPI client reading the
strips' controls, setting a fader, pressing a switch and hearing the changes the desk follows from the
card."""

import sys

from orvalo_e2e import (AccessibilityBus, AssistiveTool, Display, EndToEndTest, ProgramFolder, SessionBus,
                        run_tests, wait_until)

# Registers of the emulated card (see `orvalo-card dump`).
LINE = 0x10
CD = 0x12
VIDEO = 0x14
MUTE = 0x8000

# Default.ovs: every strip unmuted, the sources at level 23, Emu In at 4 and Line Out at 25, pans centred,
# Line recording, 3D off.
STRIPS = ["Line", "CD", "Aux", "Video", "Mic", "Emu Out", "Emu In", "Line Out"]
DEFAULT_LEVELS = {"Emu In": 4, "Line Out": 25}
WITH_SOLO = ["Line", "CD", "Aux", "Video", "Mic", "Emu Out"]
WITH_RECORD = ["Line", "CD", "Aux", "Video", "Mic"]
# Switches and feature buttons are toggles with the check box's role, which a tool always reads as checked
# or not checked.
TOGGLE = "check box"


class AccessibleDesk(EndToEndTest):
    def setUp(self):
        super().setUp()
        self.display = Display(self.processes, self.root)
        self.bus = SessionBus(self.processes, self.root)
        AccessibilityBus(self.processes, self.bus, self.display)
        self.program = ProgramFolder(self.root)
        # Qt answers the bus once an assistive tool is said to run; the tests' session has no settings
        # service that would say so.
        self.process = self.program.start(self.processes, display=self.display, bus=self.bus,
                                          extra_env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.program.wait_ready(self.process)
        self.tool = AssistiveTool(self.processes, self.bus, self.display)
        names = [f"{strip} level" for strip in STRIPS]
        self.controls = self.tool.controls(self.process.pid, names + ["3D mode: Off", "Strip name"])

    def test_every_strip_control_has_its_role_name_state_and_value(self):
        expected = {}
        for strip in STRIPS:
            top = 15 if strip == "Emu In" else 31
            expected[f"{strip} level"] = ("slider", DEFAULT_LEVELS.get(strip, 23), 0, top)
            if strip != "Mic":
                expected[f"{strip} pan"] = ("dial", 0, -30, 30)
            expected[f"{strip} mute"] = (TOGGLE, None, None, None)
        for strip in WITH_SOLO:
            expected[f"{strip} solo"] = (TOGGLE, None, None, None)
        for strip in WITH_RECORD:
            expected[f"{strip} record"] = (TOGGLE, None, None, None)
        for name in ("Mic boost", "3D mode: Off", "Mic input: MIC 1", "Emu In to Emu Out loopback",
                     "Stereo mix record", "Mono mix record"):
            expected[name] = (TOGGLE, None, None, None)
        for name, (role, value, low, high) in expected.items():
            with self.subTest(name):
                control = self.controls[name]
                self.assertEqual(control["role"], role)
                if value is not None:
                    self.assertEqual((control["value"], control["min"], control["max"]), (value, low, high))
                else:
                    self.assertEqual(control["checked"], name == "Line record", "only Line records")
                    self.assertIn("Press", control["actions"])
        self.assertEqual(self.controls["Line level"]["description"], "Line Volume", "the hint stays")
        self.assertEqual(self.controls["CD mute"]["description"], "Mute CD Input")
        for strip in STRIPS:
            self.assertEqual(self.controls[strip]["role"], "label")
        self.assertEqual(self.controls["Strip name"]["role"], "text")

    def test_a_value_set_and_a_press_through_the_bus_reach_the_card(self):
        self.assertTrue(self.tool.ask("set", self.process.pid, "CD level", 25))
        wait_until(lambda: self.program.register(CD) & 0x1F1F == 0x0606, "CD at level 25 on both sides")

        self.assertFalse(self.program.register(VIDEO) & MUTE)
        self.assertTrue(self.tool.ask("act", self.process.pid, "Video mute", "Press"))
        wait_until(lambda: self.program.register(VIDEO) & MUTE, "Video muted")
        wait_until(lambda: self.tool.controls(self.process.pid, ["Video mute"])["Video mute"]["checked"],
                   "the Video mute to read checked")

    def test_changes_the_desk_follows_from_the_card_are_announced(self):
        self.tool.ask("listen")
        # Another mixer raises Line to level 27 on both sides and mutes CD.
        self.program.card("set", hex(LINE), "0x0404")
        self.program.card("set", hex(CD), "0x8808")

        def heard():
            events = self.tool.ask("events", 0.5)
            heard.seen += events
            return (any(e["name"] == "Line level" and e["value"] == 27 for e in heard.seen)
                    and any(e["name"] == "CD mute" and e["value"] is True for e in heard.seen))
        heard.seen = []
        wait_until(heard, "the Line level and the CD mute announced")


if __name__ == "__main__":
    sys.exit(run_tests())
