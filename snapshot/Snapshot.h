#pragma once

#include "desk/Desk.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

class Ac97;

// Snapshot files to and from the desk's state: writing stores what the codec holds of what the codec owns
// and what the desk shows of the rest; reading gives back the state a file stores, which the desk puts in
// place with Desk::Load as the same changes made by hand.
namespace snapshot {

// A snapshot is at most this large: what the classic profile functions read of a file. A larger file, or
// one with none of the six sections (empty, random bytes, another encoding), is not a snapshot.
inline constexpr std::size_t kMaxSnapshotSize = 64 * 1024;

// What the codec owns, as its getters give it: the mutes (Emu In's is the record mute), the record source,
// the mic boost, the whole general-purpose register and the 3D depth. A closed channel's answers (-1, or
// 0 for the flags and the depth) are stored as they come.
struct CodecSettings {
    int threeDee = 0;
    int flags = 0;
    std::array<int, desk::StripCount> mutes{};
    int recordSource = -1;
    int micBoost = -1;
};
CodecSettings ReadCodecSettings(Ac97& codec);

// Every key lands in one replacement of the file: a failure leaves the old file whole, and the lines this
// program does not know are carried over from a file that is a snapshot; a file that is not one is replaced
// whole. The levels, pans and names come from the desk, the rest from the codec; the desk's solos and the
// mutes their strips return to are stored beside the mutes, and the card's levels below the faders'
// bottoms beside the levels, where there are any. False when the file could not be written, or when what
// would be written is no snapshot this program would read again; where the write was refused for another
// user's symbolic link on the way, `foreignLink` names the link.
bool Write(const std::string& path, const desk::DeskState& state, const CodecSettings& codec,
           const desk::LevelsBelow& below = {}, std::string* foreignLink = nullptr);

// What a snapshot file stores.
struct Contents {
    // The values as stored, each in the desk's terms (a pan as its knob's frame). A level beyond its fader,
    // a 3D mode beyond 3 or a record source without a control are the desk's to judge as its controls
    // would; a negative 3D mode reads as one beyond 3, and a pan is brought to the knob's travel. Solos and
    // the mutes strips return to come back only where the file's mutes are still the ones they were stored
    // with; otherwise no solo is on and every strip returns to its stored mute.
    desk::DeskState state;
    desk::LevelsBelow below;
};

// A missing key takes its default (0, and a strip's own name for a label). Nothing when there is no such
// file or it is not a snapshot.
std::optional<Contents> Read(const std::string& path);

} // namespace snapshot
