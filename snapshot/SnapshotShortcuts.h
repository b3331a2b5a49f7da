#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

// The snapshots Ctrl+1 to Ctrl+9 load, kept by name in the settings file: a snapshot keeps its number once
// it has one, whatever is added or taken away around it, and a new one takes the lowest number still free.
namespace snapshot {

inline constexpr int kKeyedSnapshots = 9;
using SnapshotKeys = std::array<QString, kKeyedSnapshots>; // by number less one; empty where free

// The numbers as the settings file holds them, after letting go of the names not in `listed` and giving
// each listed name without a number the lowest free one, in the order listed. Written back when that
// changed anything.
SnapshotKeys AssignSnapshotKeys(const QStringList& listed, const std::string& settingsFile);

} // namespace snapshot
