#pragma once

// Every section and key name of the snapshot files and the settings file. The strips' own keys are in the
// strip table (desk/Strips.h); their spelling matters to files written by other versions: "Cd" in MUTES,
// VOLUMES and PANS but "CD" in LABELS.
namespace snapshot {

inline constexpr char kGeneral[] = "GENERAL";
inline constexpr char kMutes[] = "MUTES";
inline constexpr char kMisc[] = "MISC";
inline constexpr char kVolumes[] = "VOLUMES";
inline constexpr char kPans[] = "PANS";
inline constexpr char kLabels[] = "LABELS";

namespace general {
inline constexpr char k3D[] = "3D";
inline constexpr char kFlags[] = "Flags";
} // namespace general

namespace misc {
inline constexpr char kRecordSource[] = "Record Source";
inline constexpr char kMicBoost[] = "Mic Boost";
} // namespace misc

// Beside a strip's VOLUMES key, "<key>.Card" holds the card's own left and right levels ("-13 -13") where
// the fader stands at its bottom over a level quieter still, on the fader's scale continued downwards (a
// 6-bit Master at -66 dB is -13), so that loading puts that level back rather than the fader's bottom. Files
// without it, and readers that do not know it, read as before.
namespace volumes {
inline constexpr char kCardLevelsSuffix[] = ".Card";
} // namespace volumes

// The fixed files in the program folder.
inline constexpr char kSettingsFileName[] = "Orvalo.INI";
inline constexpr char kLastSnapshotName[] = "Last.ovs";
inline constexpr char kDefaultSnapshotName[] = "Default.ovs";

// Settings file.
namespace settings {
inline constexpr char kMisc[] = "Misc";
inline constexpr char kWorkingDir[] = "WorkingDir";
inline constexpr char kWindowPlacement[] = "WindowPlacement";
inline constexpr char kLeft[] = "Left";
inline constexpr char kTop[] = "Top";
// The control surface: its connection and pick-up, and the map from surface controls to the desk's.
inline constexpr char kMidi[] = "Midi";
inline constexpr char kConnect[] = "Connect";
inline constexpr char kPickup[] = "Pickup";
// 1: a program change n loads the snapshot the Snapshots menu lists at place n + 1. Off by default.
inline constexpr char kProgramChange[] = "ProgramChange";
inline constexpr char kMidiMap[] = "MidiMap";
// The card's key, [Card] Device, is the card layer's: driver::kCardSection and driver::kDeviceKey.
} // namespace settings

// Names of the desk's controls in the MidiMap section: "<function>.<strip>", the strip named by its
// VOLUMES key, or a feature button's own name.
namespace midimap {
inline constexpr char kVolume[] = "Volume";
inline constexpr char kPan[] = "Pan";
inline constexpr char kMute[] = "Mute";
inline constexpr char kSolo[] = "Solo";
inline constexpr char kRecord[] = "Record";
} // namespace midimap

} // namespace snapshot
