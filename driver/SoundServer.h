#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Who else drives a card's mixer. On most desktops a sound server of the user's own holds the card and
// sets the same codec controls as the desk: PipeWire (with WirePlumber, its session manager) or
// PulseAudio. Both are found without asking them anything:
// - a server runs for this user when its socket is in the user's runtime folder ($XDG_RUNTIME_DIR/
//   pipewire-0, or pulse/native without pipewire-0, which PipeWire's PulseAudio service also makes);
// - it holds the card when one of its processes (pipewire, wireplumber, pipewire-media-session,
//   pulseaudio) has the card's control device /dev/snd/controlC<N> open, as each keeps it open for the
//   card's mixer while it uses the card.
// What is looked at is injectable, so tests build a runtime folder and a process table of their own.
namespace driver {

enum class SoundServerKind { None, PipeWire, PulseAudio };

struct SoundServer {
    SoundServerKind kind = SoundServerKind::None;
    bool holdsCard = false;
    std::string process;      // the process holding the card, "wireplumber"; empty when none does
    bool justStarted = false; // its socket was made within the last kJustStarted: a login in progress
};

inline constexpr std::chrono::seconds kJustStarted{30};

struct SoundServerPlaces {
    std::string runtimeFolder; // the user's runtime folder; empty when there is none
    std::string processFolder; // the process table, "/proc"
};

// $XDG_RUNTIME_DIR and /proc.
SoundServerPlaces SystemPlaces();

// The sound server of this user and whether it holds card number `card` (none for the emulated card).
SoundServer FindSoundServer(std::optional<int> card, const SoundServerPlaces& places = SystemPlaces());

// "PipeWire (wireplumber)", "PulseAudio", or empty for no server holding the card: what the About box and
// the card tool put beside the card.
std::string SharedWithText(const SoundServer& server);

// The number of the card behind an ALSA control name: "hw:0" or "hw:Live" (by the card's id); nullopt
// for any other name ("emulated", a plugin of the ALSA configuration).
std::optional<int> CardNumber(std::string_view device);

// A sound server still setting the card up is one that started moments ago (its socket is younger than
// kJustStarted: a login in progress) and does not hold the card yet. The desk waits for it, so that its own
// restore comes after the server's and the desk is what stays on the card: until the server holds the card,
// then for a grace in which it puts its stored volumes there, bounded by `limit` in all. A server that held
// the card at the first look, one that has run for long without taking it (a card it is told to leave alone),
// and no server at all mean no wait. Returns whether it waited.
struct SoundServerWait {
    std::chrono::milliseconds limit{10000};
    std::chrono::milliseconds grace{1000};
    std::chrono::milliseconds poll{100};
    // Sleeps for the time given; a test passes one that only counts.
    std::function<void(std::chrono::milliseconds)> sleep;
};
bool WaitForSoundServer(std::optional<int> card, const SoundServerWait& wait = {},
                        const std::function<SoundServer()>& look = {});

} // namespace driver
