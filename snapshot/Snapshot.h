#pragma once

#include "desk/Desk.h"

#include <string>

// Snapshot files and the desk: writing stores what the desk shows; reading drives the desk's own
// operations, so that a load has exactly the effect of the same changes made by hand.
namespace snapshot {

// Every key lands in one replacement of the file: a failure leaves the old file whole, and the lines this
// program does not know are carried over. The card's levels below the faders' bottoms are stored beside
// the state where it has any. False when the file could not be written.
bool Write(const std::string& path, const desk::DeskState& state, const desk::LevelsBelow& below = {});

// A missing key takes its default (0, and a strip's own name for a label); a file too big to be a snapshot
// reads as an empty one. False, changing nothing, when there is no such file.
bool Read(const std::string& path, desk::Desk& desk);

} // namespace snapshot
