#pragma once

#include "driver/alsa/AlsaCard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which card the desk drives. The choice is a device name: "auto", "emulated", or an ALSA control name
// ("hw:0", "hw:Live", or a name from the ALSA configuration). It comes from `--device=NAME` anywhere on the
// command line, else from `[Card] Device=` in Orvalo.INI, else "auto".
//
// "auto" takes the first card served by the kernel's AC97 layer whose driver is EMU10K1, else the first such
// card of any driver, else the emulated card. A named device is used as it is, whatever it says about
// itself; one that cannot be opened is not replaced by another card.
namespace driver {

inline constexpr std::string_view kAutoDevice = "auto";
inline constexpr std::string_view kEmulatedDevice = "emulated";
// The title of the emulated card, which the desk shows in its language.
inline constexpr std::string_view kEmulatedTitle = "emulated card";
inline constexpr std::string_view kDeviceOption = "--device=";

// Takes every `--device=NAME` out of `args` (the program's arguments, without its name) and returns the
// last one's NAME, or nullopt when there is none.
std::optional<std::string> TakeDeviceOption(std::vector<std::string>& args);

// The device named by `[Card] Device=` in the settings file at `iniPath`; "auto" when unset or empty.
std::string ConfiguredDevice(const std::string& iniPath);

// Every ALSA card the kernel knows, by its "hw:N" name, in the kernel's order.
std::vector<AlsaCardInfo> ListAlsaCards();

// Whether the kernel's AC97 layer serves the card.
bool IsAc97Card(const AlsaCardInfo& card);

// The card "auto" takes among `cards`; nullopt for the emulated card.
std::optional<std::size_t> AutoChoice(const std::vector<AlsaCardInfo>& cards);

// "auto" resolved to the device it takes ("hw:N" or "emulated"); any other name is returned as it is.
std::string ResolveDevice(std::string_view device);

// Puts the chosen card behind the card's device name, where the codec layer opens it. `fromSettings` says
// that the settings file made the choice (`[Card] Device=`, or "auto" for want of it), not this run's
// command line or the Card menu.
void UseCard(std::string device, bool fromSettings = false);

// The device the settings file chose, while that choice is the one in use; nullopt otherwise.
std::optional<std::string> SettingsChoiceInUse();

// The card the desk drives, as the codec layer's last open of it described it; the emulated card until a
// real card has been opened.
CardSummary CardInUse();

} // namespace driver
