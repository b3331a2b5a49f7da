#pragma once

#include "driver/SoundServer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "Orvalo Owns the Mixer": WirePlumber's per-card rule `api.alsa.soft-mixer = true`, with which PipeWire
// never writes the card's mixer again (the desktop's volume becomes a software gain in front of it) and the
// desk alone sets the codec. The rule is a file of Orvalo's own in the user's WirePlumber configuration,
// written atomically and removed whole; the user's own files are never touched. It matches the card by its
// stable identity, the bus path udev gives it (device.bus-path, "pci-0000:00:05.0"), never by its number,
// which can change from boot to boot. WirePlumber 0.4 reads Lua fragments from main.lua.d, 0.5 SPA-JSON
// fragments from wireplumber.conf.d; the format follows the WirePlumber installed. PulseAudio has no
// per-card rule of this kind.
namespace driver {

enum class RuleFormat { Lua, SpaJson };

struct MixerOwnerPlaces {
    std::string configHome;                  // $XDG_CONFIG_HOME, else ~/.config
    std::string udevData = "/run/udev/data"; // udev's database of devices
    std::string sysClassSound = "/sys/class/sound";
};
MixerOwnerPlaces SystemMixerOwnerPlaces();

// Runs a program with its arguments; its exit status (-1 when it could not start) and, in `output`, what it
// wrote to standard output. The tests pass one that only records.
using RunProgram = std::function<int(const std::vector<std::string>& command, std::string& output)>;
RunProgram SystemRunProgram();

// The card's bus path: udev's ID_PATH for it, else for a PCI card the device's PCI address; nullopt when
// neither tells.
std::optional<std::string> CardBusPath(int card, const MixerOwnerPlaces& places);

// The format of the WirePlumber that `wireplumber --version` describes ("libwireplumber 0.4.13"); nullopt
// for none found.
std::optional<RuleFormat> RuleFormatOf(std::string_view versionOutput);

// The rule's file and text for a card's bus path.
std::string RuleFile(RuleFormat format, const std::string& busPath, const MixerOwnerPlaces& places);
std::string RuleText(RuleFormat format, const std::string& busPath);

// Whether Orvalo's rule for the card is there, in either format.
bool OwnsMixer(const std::string& busPath, const MixerOwnerPlaces& places);

// What the choice did, as facts; the sentences a person reads are made from them above this layer
// (console/MixerOwnerWords.h), in the person's language.
enum class MixerOwnerOutcome {
    Owned,            // the rule for busPath is written
    GivenBack,        // the rule for busPath is removed
    AlreadyGivenBack, // there was no rule for busPath to remove
    NotAKernelCard,   // the emulated card: no sound server shares its mixer
    PulseAudio,       // PulseAudio has no per-card rule of this kind
    NoBusPath,        // no rule could name the card
    NoWirePlumber,    // no WirePlumber to tell the rule's format
    NotWritten,       // the rule could not be written to file
    NotRemoved,       // the rule could not be removed, for the system's reason in error
};

// When a written or removed rule takes effect.
enum class RuleApplied {
    WirePlumberRestarted,
    AtNextLogin, // WirePlumber did not run, or would not restart
};

struct MixerOwnerAnswer {
    MixerOwnerOutcome outcome = MixerOwnerOutcome::NotAKernelCard;
    std::string busPath{};                          // the card's, once known
    std::string file{};                             // the rule's file: written, or that failed
    std::string error{};                            // NotRemoved: the system's reason
    RuleApplied applied = RuleApplied::AtNextLogin; // Owned and GivenBack

    // Whether the card's mixer is now where the person asked for it.
    bool Done() const;
};

// Gives the card to the desk (on) or back to the sound server (off), then restarts WirePlumber if it runs
// (`systemctl --user try-restart wireplumber.service`), else the next login applies it.
MixerOwnerAnswer SetMixerOwner(bool on, std::optional<int> card, const SoundServer& server,
                               const MixerOwnerPlaces& places, const RunProgram& run);

// Whether the choice is there to make: a sound server holds the card.
bool MixerOwnerChoice(const SoundServer& server);

} // namespace driver
