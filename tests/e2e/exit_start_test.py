"""`orvalo EXIT` as a login script runs it: the last desk goes into the codec, is saved again, and the
program ends by itself a second later, on a display or with none at all."""

import os
import time
import unittest

from orvalo_e2e import Display, EndToEndTest, ProgramFolder, read_ini, wait_until

# The shared fixture tests/fixtures/Last.ovs, which the snapshot tests and the kernel check use too: a desk
# that touches every kind of setting: mutes, levels through the pan law (one pair, level 12 at
# pan 10, where the extended-precision law gives one less than the exact quotient), record source, boost,
# loopback, MIC 2 and 3D. Flags holds the 3D enable bit as a save writes it, so the file saves back unchanged.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "Last.ovs"),
          encoding="utf-8") as fixture:
    LAST_DESK = fixture.read()

# The registers that desk implies. Destination registers hold the mute in bit 15 and the attenuations
# (31 - level) at bits 12..8 (left) and 4..0 (right); the mic register is mono, right field only.
EXPECTED_REGISTERS = {
    0x02: 0x0F06,  # Line Out 25 at pan +10: left 16, right 25
    0x0E: 0x804B,  # Mic muted, 20 on both sides (mono), +20 dB boost (bit 6)
    0x10: 0x810C,  # Line muted, 30 at pan -10: left 30, right 19
    0x12: 0x001F,  # CD 31 at pan -30: left 31, right 0
    0x14: 0x1F1F,  # Video 0: the quietest setting, not muted
    0x16: 0x9818,  # Aux muted, 7 centred
    0x18: 0x1F00,  # Emu Out 31 at pan +30: left 0, right 31
    0x1A: 0x0202,  # record source Video in both bytes
    0x1C: 0x0C07,  # record gain, not inverted: left 12, right 7 (the pan law's one-less case)
    0x20: 0x2180,  # loopback (bit 7), MIC 2 (bit 8), 3D on (bit 13)
    0x22: 0x0008,  # 3D depth 2 in bits 3..2
}


class ExitStart(EndToEndTest):
    def test_exitPutsTheLastDeskIntoTheCodecAndSavesItAgain(self):
        for case in ("on a display", "without any display"):
            with self.subTest(case):
                folder = self.subfolder(case.replace(" ", "-"))
                display = Display(self.processes, folder) if case == "on a display" else None
                self.check_exit_start(ProgramFolder(folder), display)

    def check_exit_start(self, program, display):
        with open(program.path("Last.ovs"), "w", encoding="utf-8") as file:
            file.write(LAST_DESK)
        # Dated in the past, so the exit save shows in the time stamp even though the bytes come out the same.
        os.utime(program.path("Last.ovs"), (1_000_000_000, 1_000_000_000))
        desk = read_ini(program.path("Last.ovs"))

        process = program.start(self.processes, "EXIT", display=display)
        ready = program.wait_ready(process)
        wait_until(lambda: process.poll() is not None, "orvalo to end by itself")
        ended = time.monotonic()

        self.assertEqual(process.returncode, 0, program.output())
        # The second counts from the end of the activation sequence; a coarse timer may fire a little early.
        self.assertGreater(ended - ready, 0.9)
        registers = program.registers()
        self.assertEqual({reg: f"0x{registers[reg]:04X}" for reg in EXPECTED_REGISTERS},
                         {reg: f"0x{value:04X}" for reg, value in EXPECTED_REGISTERS.items()})
        self.assertNotEqual(os.stat(program.path("Last.ovs")).st_mtime, 1_000_000_000)
        self.assertEqual(read_ini(program.path("Last.ovs")), desk)


if __name__ == "__main__":
    unittest.main()
