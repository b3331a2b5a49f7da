#include "snapshot/SnapshotShortcuts.h"

#include "platform/Profile.h"
#include "platform/SettingsFile.h"

#include <algorithm>

namespace snapshot {

namespace {

std::string NumberKey(int index) {
    return std::to_string(index + 1);
}

} // namespace

SnapshotKeys AssignSnapshotKeys(const QStringList& listed, const std::string& settingsFile) {
    using platform::settings::kSnapshotKeys;
    platform::ProfileDocument settings = platform::ProfileDocument::Load(settingsFile);
    SnapshotKeys keys;
    bool changed = false;
    for (int index = 0; index < kKeyedSnapshots; ++index) {
        const QString name =
            QString::fromStdString(settings.Get(kSnapshotKeys, NumberKey(index)).value_or(""));
        // A name twice keeps its lowest number.
        const bool taken = std::find(keys.begin(), keys.begin() + index, name) != keys.begin() + index;
        if (listed.contains(name) && !taken) {
            keys[static_cast<std::size_t>(index)] = name;
        } else if (!name.isEmpty()) {
            changed = true;
        }
    }
    for (const QString& name : listed) {
        const auto free = std::find(keys.begin(), keys.end(), QString());
        if (free == keys.end()) {
            break;
        }
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
            *free = name;
            changed = true;
        }
    }
    if (changed) {
        for (int index = 0; index < kKeyedSnapshots; ++index) {
            const QString& name = keys[static_cast<std::size_t>(index)];
            if (name.isEmpty()) {
                settings.Remove(kSnapshotKeys, NumberKey(index));
            } else {
                settings.Set(kSnapshotKeys, NumberKey(index), name.toStdString());
            }
        }
        // A settings file that cannot be written keeps the numbers for this run only.
        settings.Save(settingsFile);
    }
    return keys;
}

} // namespace snapshot
