#include "snapshot/SnapshotShortcuts.h"

#include "platform/Settings.h"

#include <algorithm>

namespace snapshot {

namespace {

std::string NumberKey(int index) {
    return std::to_string(index + 1);
}

} // namespace

SnapshotKeys AssignSnapshotKeys(const QStringList& listed, platform::Settings& settings) {
    const platform::Settings::Entries stored = settings.List(platform::Setting::SnapshotKeys);
    SnapshotKeys keys;
    bool changed = false;
    for (int index = 0; index < kKeyedSnapshots; ++index) {
        const auto entry = std::find_if(stored.begin(), stored.end(),
                                        [&](const auto& entry) { return entry.first == NumberKey(index); });
        const QString name = entry != stored.end() ? QString::fromStdString(entry->second) : QString();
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
        platform::Settings::Entries numbered;
        std::vector<std::string> free;
        for (int index = 0; index < kKeyedSnapshots; ++index) {
            const QString& name = keys[static_cast<std::size_t>(index)];
            if (name.isEmpty()) {
                free.push_back(NumberKey(index));
            } else {
                numbered.emplace_back(NumberKey(index), name.toStdString());
            }
        }
        // A settings file that cannot be written keeps the numbers for this run only.
        settings.SetEntries(platform::Setting::SnapshotKeys, numbered, free);
    }
    return keys;
}

} // namespace snapshot
