#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Snapshots by name: the ".ovs" files of one folder, named without their extension. The Snapshots menu
// lists them, and scripts, the session bus and a control surface's program changes recall them by name or
// place.
namespace snapshot {

inline constexpr char kSnapshotSuffix[] = ".ovs";

// The snapshots of the folder, sorted by name without regard to case; Last.ovs, the desk's own, is left
// out. An unreadable or missing folder lists none.
QStringList ListedSnapshots(const QString& folder);

// Whether a name can only mean a file of the folder itself: not empty, no path separator, no "..".
bool IsSnapshotName(const QString& name);

// What keeps a name from naming a new snapshot of its own, each reason once: a Save as New names every one
// that applies.
enum class NameRefusal { Empty, Last, Separator, Parent, Hidden, TooLong };
QList<NameRefusal> NewSnapshotNameRefusals(const QString& name);

// The file of a named snapshot in the folder.
QString SnapshotPath(const QString& folder, const QString& name);

} // namespace snapshot
