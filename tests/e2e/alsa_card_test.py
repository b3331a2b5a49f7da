"""The whole console on a real card's road: alsa-lib's control interface on the test plugin, which presents
the mixer controls of an SB Live!. The last desk goes into the card's controls at `orvalo EXIT
--device=NAME`, clicks on the desk change the controls (the card chosen by [Card] Device= of Orvalo.INI),
and a card that goes away mid-run leaves the program running and the card untouched."""

import os
import tempfile
import shutil
import unittest

import desk_clicks_test as clicks
import exit_start_test as exit_start
from orvalo_e2e import Display, EndToEndTest, ProgramFolder, read_ini, wait_until

DEVICE = "sblive"
LINE_SIZE = 64
NAME_WIDTH = 45


class TestCard:
    """The plugin's configuration and value file in a folder of their own; ALSA_CONFIG_PATH names the
    configuration for every program this test starts."""

    def __init__(self, folder):
        self.values = os.path.join(folder, "controls")
        configuration = os.path.join(folder, "asound.conf")
        plugin = os.path.join(os.environ["ORVALO_BUILD_DIR"], "alsa", "libasound_module_ctl_orvalo_test.so")
        with open(configuration, "w") as file:
            file.write(f'ctl_type.orvalo_test {{ lib "{plugin}" }}\n'
                       f'ctl.{DEVICE} {{ type orvalo_test file "{self.values}" }}\n')
        os.environ["ALSA_CONFIG_PATH"] = configuration

    def _lines(self):
        with open(self.values, "rb") as file:
            data = file.read()
        return [data[i:i + LINE_SIZE].decode() for i in range(0, len(data), LINE_SIZE)]

    def get(self, name):
        for line in self._lines():
            if line[:NAME_WIDTH].rstrip() == name:
                left, right = line[NAME_WIDTH:].split()
                return int(left), int(right)
        raise KeyError(name)

    def set(self, name, values):
        for number, line in enumerate(self._lines()):
            if line[:NAME_WIDTH].rstrip() == name:
                with open(self.values, "r+b") as file:
                    file.seek(number * LINE_SIZE)
                    file.write(f"{name:<{NAME_WIDTH}} {values[0]:8d} {values[1]:8d}\n".encode())
                return
        raise KeyError(name)

    def present(self, present):
        self.set("card present", (1 if present else 0, 0))


class AlsaProgramFolder(ProgramFolder):
    """A program folder whose Orvalo.INI chooses the test card; the card tool reads the same card."""

    card_in_settings = True

    def __init__(self, root):
        super().__init__(root)
        with open(self.path("Orvalo.INI"), "w") as file:
            file.write(f"[Card]\nDevice={DEVICE}\n")

    def card(self, *args):
        return super().card(f"--device={DEVICE}", *args)


def with_test_card(test):
    folder = tempfile.mkdtemp(prefix="orvalo-alsa-")
    test.addCleanup(shutil.rmtree, folder, ignore_errors=True)
    return TestCard(folder)


class AlsaExitStart(EndToEndTest):
    def test_exitWithADevicePutsTheLastDeskIntoTheCardsControls(self):
        card = with_test_card(self)
        program = ProgramFolder(self.root)
        with open(program.path("Last.ovs"), "w", encoding="utf-8") as file:
            file.write(exit_start.LAST_DESK)
        desk = read_ini(program.path("Last.ovs"))
        # The option first: EXIT, the first argument after it, still counts.
        process = program.start(self.processes, f"--device={DEVICE}", "EXIT")
        self.assertEqual(self.wait_exit(process), 0, program.output())
        expected = {
            "Master Playback Switch": (1, 0), "Master Playback Volume": (16, 25),
            "Line Playback Switch": (0, 0), "Line Playback Volume": (30, 19),
            "CD Playback Volume": (31, 0), "Video Playback Volume": (0, 0),
            "Aux Playback Switch": (0, 0), "Aux Playback Volume": (7, 7),
            "PCM Playback Volume": (0, 31), "Mic Playback Switch": (0, 0), "Mic Playback Volume": (20, 0),
            "Mic Boost (+20dB)": (1, 0), "Capture Source": (2, 2), "Capture Switch": (1, 0),
            "Capture Volume": (12, 7), "Mic Select": (1, 0), "3D Control - Switch": (1, 0),
            "3D Control Sigmatel - Depth": (2, 0),
        }
        self.assertEqual({name: card.get(name) for name in expected}, expected)
        # The loopback has no control on this card: the desk kept it, and saved it again.
        self.assertEqual(read_ini(program.path("Last.ovs")), desk)

    def test_aDeviceThatCannotBeOpenedIsTheMissingCardCase(self):
        with_test_card(self)
        display = Display(self.processes, self.root)
        program = ProgramFolder(self.root)
        # No silent fallback to the emulated card.
        process = program.start(self.processes, "EXIT", "--device=nosuchcard", display=display)
        main = wait_until(lambda: display.shown_windows("Orvalo v1.1"), "the desk to show")[0]
        box = wait_until(lambda: display.boxes_of(main), "the warning box over the desk")[0]
        display.focus(box)
        display.xdotool("key", "Return")
        self.assertEqual(self.wait_exit(process), 0, program.output())
        self.assertIn("nosuchcard", program.output())
        self.assertIsNone(program.ready_time(), "the activation sequence stops at the missing device")
        self.assertFalse(os.path.exists(program.path("Last.ovs")))


class AlsaDeskClicks(clicks.DeskClicks):
    """The desk's own click test, with every register read through the card's controls."""

    def setUp(self):
        self.card = with_test_card(self)
        original = clicks.ProgramFolder
        clicks.ProgramFolder = AlsaProgramFolder
        self.addCleanup(setattr, clicks, "ProgramFolder", original)
        super().setUp()

    def test_clicksOnTheDeskChangeTheirRegistersAndTheExitSavesTheResult(self):
        super().test_clicksOnTheDeskChangeTheirRegistersAndTheExitSavesTheResult()
        self.assertEqual(self.card.get("Aux Playback Switch"), (0, 0))
        self.assertEqual(self.card.get("Capture Source"), (5, 5))

    def test_aCardThatGoesAwayMidRunLeavesTheDeskRunningAndTheCardUntouched(self):
        before = self.card.get("Aux Playback Switch")
        self.card.present(False)
        self.click(clicks.AUX_MUTE)
        self.click(clicks.LINE_SLOT_LOW)
        self.open_file_menu()
        self.display.xdotool("key", "Escape")
        self.assertIsNone(self.process.poll(), "the desk goes on")
        self.card.present(True)
        self.assertEqual(self.card.get("Aux Playback Switch"), before)
        self.open_file_menu()
        self.display.xdotool("key", "x")
        self.assertEqual(self.wait_exit(self.process), 0, self.program.output())


if __name__ == "__main__":
    unittest.main()
