#pragma once

#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

// `orvalo --own-mixer=on|off`: "Orvalo Owns the Mixer" without a window. On gives the card's mixer to the
// desk (WirePlumber's per-card soft-mixer rule), off gives it back to the sound server. The answer is one
// line: on standard output with status 0 when done, on standard error with status 2 when nothing could be
// done (PulseAudio, the emulated card, no WirePlumber, a card without a bus path, a bad value).
namespace app {

inline constexpr char kOwnMixerOption[] = "--own-mixer=";

// The exit status when the first argument after the program name (`arguments` as the program received
// them, the device option already taken out) is the option; nullopt otherwise. `device` is the chosen
// card's name ("auto", "hw:0", ...).
std::optional<int> RunOwnMixerOption(const QStringList& arguments, const std::string& device,
                                     std::ostream& out, std::ostream& err);

} // namespace app
