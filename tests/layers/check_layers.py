#!/usr/bin/env python3
"""The build's layers refuse a wrong-way include.

Each case compiles a one-line file that includes a header, with exactly the include path, definitions and
options that the sources of one layer's library get, and expects the compiler to refuse the header (not
found) or to take it. The cases that must compile show that the refusals come from the layers and not from
a broken command line.

Usage: check_layers.py COMPILER IMPLICIT LAYER=FLAGS... where FLAGS are the layer's compile flags joined by
'|' and IMPLICIT the compiler's own include folders joined by '|', which CMake leaves off its command lines
as this check does (given again with -I they would hide the C library's headers from the C++ library's).
"""

import os
import subprocess
import sys
import tempfile
import unittest

# (layer whose sources include, header, whether the build takes it)
CASES = [
    # The driver's contract knows no card and never the codec.
    ("orvalo_driver", "codec/Ac97.h", False),
    ("orvalo_driver", "driver/emulated/EmulatedCard.h", False),
    ("orvalo_driver", "driver/choice/CardChoice.h", False),
    # One card never reaches into another: what they share is in driver/.
    ("orvalo_driver_alsa", "driver/emulated/CardState.h", False),
    ("orvalo_driver_alsa", "driver/CodecRegisters.h", True),
    ("orvalo_driver_emulated", "driver/alsa/AlsaCard.h", False),
    # The codec layer is over the driver and under everything else.
    ("orvalo_codec", "driver/PortCodes.h", True),
    ("orvalo_codec", "desk/Desk.h", False),
    # The OS stand-ins know no control surface.
    ("orvalo_platform", "midi/SurfacePorts.h", False),
    ("orvalo_platform_gui", "midi/SurfacePorts.h", False),
    ("orvalo_platform", "platform/Settings.h", True),
    # The control surface sees the desk only through its own interface.
    ("orvalo_midi", "desk/Desk.h", False),
    ("orvalo_midi", "midi/Desk.h", True),
    # The desk has no widgets and no snapshot files; the settings file's keys are the platform's.
    ("orvalo_desk", "widgets/Fader.h", False),
    ("orvalo_desk", "snapshot/SnapshotKeys.h", False),
    ("orvalo_desk", "platform/Settings.h", True),
    ("orvalo_snapshot", "console/TfrmMain.h", False),
    ("orvalo_snapshot", "desk/Desk.h", True),
    # The shell and the card tool stay below the window.
    ("orvalo_shell", "console/TfrmMain.h", False),
    ("orvalo_cardtool", "desk/Desk.h", False),
    ("orvalo_cardtool", "codec/Ac97.h", True),
    ("orvalo_console", "desk/Desk.h", True),
    ("orvalo_app", "console/TfrmMain.h", True),
]


def compile_include(compiler, flags, header):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "include.cpp")
        with open(source, "w", encoding="utf-8") as file:
            file.write(f'#include "{header}"\n')
        return subprocess.run([compiler, *flags, "-fsyntax-only", source], capture_output=True, text=True,
                              check=False)


class LayersTest(unittest.TestCase):
    compiler = None
    layers = {}

    def test_wrongWayIncludesAreRefusedAndAllowedOnesTaken(self):
        for layer, header, taken in CASES:
            with self.subTest(layer=layer, header=header):
                self.assertIn(layer, self.layers, "no such layer in the build")
                result = compile_include(self.compiler, self.layers[layer], header)
                if taken:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0, f"{layer} reaches {header}")
                    # Refused for want of the header, not for anything else on the line.
                    self.assertIn(f"{header}: No such file or directory", result.stderr)


def main():
    LayersTest.compiler = sys.argv[1]
    implicit = {f"-I{folder}" for folder in sys.argv[2].split("|")}
    for argument in sys.argv[3:]:
        name, _, flags = argument.partition("=")
        LayersTest.layers[name] = [flag for flag in flags.split("|") if flag and flag not in implicit]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
