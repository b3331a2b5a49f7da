#pragma once

// Every section and key name of the snapshot files; the settings file's are in platform/SettingsFile.h. The
// strips' own keys are in the strip table (desk/Strips.h); their spelling matters to files written by other
// versions: "Cd" in MUTES, VOLUMES and PANS but "CD" in LABELS.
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

// Beside the mutes, "Solo" holds the desk's solos while any is on, as three masks of the solo strips' bits
// (Line 1, CD 2, Aux 4, Video 8, Mic 16, Emu Out 32): the soloed strips, the mutes the strips return to
// when the last solo goes, and the mutes the MUTES keys held when it was written. Older versions ignore it
// and may rewrite the mutes without it; it counts only while the mutes are still the ones it names.
namespace mutes {
inline constexpr char kSolo[] = "Solo";
} // namespace mutes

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

// The fixed snapshots in the program folder.
inline constexpr char kLastSnapshotName[] = "Last.ovs";
inline constexpr char kDefaultSnapshotName[] = "Default.ovs";

} // namespace snapshot
