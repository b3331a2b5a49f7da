#pragma once

#include <QStringList>
#include <ostream>
#include <string>

// `orvalo --own-mixer=on|off` (or `--own-mixer on|off`): "Orvalo Owns the Mixer" without a window. On gives
// the card's mixer to the desk (WirePlumber's per-card soft-mixer rule), off gives it back to the sound
// server. The answer is one line: on standard output with status 0 when done, on standard error with status 2
// when nothing could be done (PulseAudio, the emulated card, no WirePlumber, a card without a bus path, a bad
// value). The line is in the language of the translations installed.
namespace app {

inline constexpr char kOwnMixerName[] = "--own-mixer";

// Whether the first argument after the program name is the option, with its value attached or not.
bool AsksOwnMixer(const QStringList& arguments);

// Runs the option that AsksOwnMixer found in `arguments` (as the program received them, the device option
// already taken out) and returns the exit status. `device` is the chosen card's name ("auto", "hw:0", ...).
int RunOwnMixerOption(const QStringList& arguments, const std::string& device, std::ostream& out,
                      std::ostream& err);

} // namespace app
