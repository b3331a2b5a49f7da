#pragma once

// Every section and key name of the snapshot files and the settings file. Snapshot keys are listed in the
// order they are written and read; the spelling matters to files written by other versions: "Cd" in MUTES,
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

namespace mutes {
inline constexpr char kMaster[] = "Master";
inline constexpr char kLine[] = "Line";
inline constexpr char kCd[] = "Cd";
inline constexpr char kVideo[] = "Video";
inline constexpr char kAux[] = "Aux";
inline constexpr char kPcm[] = "PCM";
inline constexpr char kMic[] = "Mic";
inline constexpr char kRecord[] = "Record";
} // namespace mutes

namespace misc {
inline constexpr char kRecordSource[] = "Record Source";
inline constexpr char kMicBoost[] = "Mic Boost";
} // namespace misc

namespace volumes {
inline constexpr char kLine[] = "Line";
inline constexpr char kCd[] = "Cd";
inline constexpr char kAux[] = "Aux";
inline constexpr char kVideo[] = "Video";
inline constexpr char kMic[] = "Mic";
inline constexpr char kPcm[] = "PCM";
inline constexpr char kInput[] = "Input";
inline constexpr char kMaster[] = "Master";
} // namespace volumes

// The Mic strip has no knob, so no pan key.
namespace pans {
inline constexpr char kLine[] = "Line";
inline constexpr char kCd[] = "Cd";
inline constexpr char kAux[] = "Aux";
inline constexpr char kVideo[] = "Video";
inline constexpr char kPcm[] = "PCM";
inline constexpr char kInput[] = "Input";
inline constexpr char kMaster[] = "Master";
} // namespace pans

// A missing label reads as its key word, so these are also the default names.
namespace labels {
inline constexpr char kLine[] = "Line";
inline constexpr char kCd[] = "CD";
inline constexpr char kAux[] = "Aux";
inline constexpr char kVideo[] = "Video";
inline constexpr char kMic[] = "Mic";
inline constexpr char kPcm[] = "PCM";
inline constexpr char kInput[] = "Input";
inline constexpr char kMaster[] = "Master";
} // namespace labels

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
} // namespace settings

} // namespace snapshot
