#pragma once

#include "desk/Desk.h"

#include <optional>
#include <string>

// Snapshot files to and from the desk's state: writing stores what the desk shows; reading gives back the
// state a file stores, which the desk puts in place with Desk::Load as the same changes made by hand.
namespace snapshot {

// Every key lands in one replacement of the file: a failure leaves the old file whole, and the lines this
// program does not know are carried over. The card's levels below the faders' bottoms are stored beside
// the state where it has any. False when the file could not be written; where the write was refused for
// another user's symbolic link on the way, `foreignLink` names the link.
bool Write(const std::string& path, const desk::DeskState& state, const desk::LevelsBelow& below = {},
           std::string* foreignLink = nullptr);

// What a snapshot file stores.
struct Contents {
    // The values as stored, each in the desk's terms (a pan as its knob's frame) but unchecked: a level
    // beyond its fader, a frame beyond its knob, a 3D mode beyond 3 or a record source without a control
    // are the desk's to judge as its controls would. Neither solos nor the mutes strips return to are
    // stored: both are left as a fresh state has them.
    desk::DeskState state;
    desk::LevelsBelow below;
};

// A missing key takes its default (0, and a strip's own name for a label); a file too big to be a snapshot
// reads as an empty one. Nothing when there is no such file.
std::optional<Contents> Read(const std::string& path);

} // namespace snapshot
