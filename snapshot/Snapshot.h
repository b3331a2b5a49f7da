#pragma once

#include <string>

namespace desk {
class Desk;
struct DeskState;
} // namespace desk

// Snapshot files and the desk: writing takes the mutes, the record settings and the feature bits back from
// the codec and the levels, pans and names from the desk; reading drives the desk's own operations, so
// that a load has exactly the effect of the same changes made by hand.
namespace snapshot {

// Every key lands in one replacement of the file: a failure leaves the old file whole, and the lines this
// program does not know are carried over. False when the file could not be written.
bool Write(const std::string& path, const desk::DeskState& state);

// A missing key takes its default (0, and a strip's own name for a label); a file too big to be a snapshot
// reads as an empty one. False, changing nothing, when there is no such file.
bool Read(const std::string& path, desk::Desk& desk);

} // namespace snapshot
