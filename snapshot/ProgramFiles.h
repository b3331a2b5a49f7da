#pragma once

#include <QString>

// The program's fixed files as paths the console can hand to its file operations.
namespace snapshot {

inline constexpr char kBoxCaption[] = "Orvalo";

// The program folder, ending with '/'.
QString ProgramFolder();

// A file in the program folder.
QString ProgramFile(const char* name);

// Default.ovs in the program folder, or the installed copy when the program folder has none.
QString DefaultSnapshotFile();

} // namespace snapshot
