#pragma once

#include <QString>
#include <string>

// The program's fixed files as paths the console can hand to its file operations.
namespace snapshot {

inline constexpr char kBoxCaption[] = "Orvalo";

// Paths between Qt and the file functions, in the file system's own encoding, so that names that are not
// UTF-8 survive the trip.
std::string LocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

// The program folder, ending with '/'.
QString ProgramFolder();

// A file in the program folder.
QString ProgramFile(const char* name);

// Default.ovs in the program folder, else beside the executable, else the installed copy.
QString DefaultSnapshotFile();
// Whether the path names one of the Default.ovs files the program reads.
bool IsProgramDefault(const QString& path);

} // namespace snapshot
