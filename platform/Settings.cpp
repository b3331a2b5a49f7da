/*
 * Finds each setting's section, key and default in one table and reads or writes it in the
 * settings file. A read loads the file afresh and takes one value or one whole section from it. A
 * change goes through Write, which loads the file, applies the caller's edit in memory, saves once
 * and then tells the listeners which of the touched settings came out different. Single values and
 * lists share the table, and two small helpers assert that a caller uses the right kind.
 */
#include "platform/Settings.h"

#include "platform/AppFolder.h"
#include "platform/Profile.h"

#include <cassert>
#include <climits>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

constexpr char kFileName[] = "Orvalo.INI";

struct Row {
    Setting setting;
    SettingPlace place;
};

// The file's names are the ones earlier versions wrote; changing one loses what users stored.
constexpr Row kTable[] = {
    {Setting::WorkingDir,
     {.section = "Misc", .key = "WorkingDir", .defaultValue = "", .longest = PATH_MAX - 1}},
    {Setting::WindowLeft, {.section = "WindowPlacement", .key = "Left", .defaultValue = "0"}},
    {Setting::WindowTop, {.section = "WindowPlacement", .key = "Top", .defaultValue = "0"}},
    {Setting::CardDevice, {.section = "Card", .key = "Device", .defaultValue = "auto", .longest = 255}},
    {Setting::MidiConnect, {.section = "Midi", .key = "Connect", .defaultValue = ""}},
    {Setting::MidiPickup, {.section = "Midi", .key = "Pickup", .defaultValue = "1"}},
    {Setting::MidiProgramChange, {.section = "Midi", .key = "ProgramChange", .defaultValue = "0"}},
    {Setting::MidiMap, {.section = "MidiMap", .key = nullptr, .defaultValue = nullptr}},
    {Setting::RemoteEnabled, {.section = "Remote", .key = "Enabled", .defaultValue = "0"}},
    {Setting::RemoteAddress,
     {.section = "Remote", .key = "Address", .defaultValue = "127.0.0.1", .longest = 255}},
    {Setting::RemotePort, {.section = "Remote", .key = "Port", .defaultValue = "8470"}},
    {Setting::RemoteDevices, {.section = "RemoteDevices", .key = nullptr, .defaultValue = nullptr}},
    {Setting::OscEnabled, {.section = "Remote", .key = "Osc", .defaultValue = "0"}},
    {Setting::OscPort, {.section = "Remote", .key = "OscPort", .defaultValue = "8471"}},
    {Setting::OscAllowed, {.section = "Remote", .key = "OscAllowed", .defaultValue = "", .longest = 1023}},
    {Setting::SnapshotKeys, {.section = "SnapshotKeys", .key = nullptr, .defaultValue = nullptr}},
};

// A list has nullptr for its key and default, which neither a std::string parameter nor std::atoi
// can take, so callers that need one value come through here.
const SettingPlace& Value(Setting setting) {
    const SettingPlace& place = PlaceOf(setting);
    assert(place.key != nullptr && "a list has no single value");
    return place;
}

// The mirror of Value: a list call acts on the whole section, so ReplaceList on WorkingDir, say,
// would clear everything under Misc.
const SettingPlace& List(Setting setting) {
    const SettingPlace& place = PlaceOf(setting);
    assert(place.key == nullptr && "a single value is no list");
    return place;
}

// What a listener would see of the setting: its value, or a list's entries.
Settings::Entries Seen(const ProfileDocument& document, Setting setting) {
    const SettingPlace& place = PlaceOf(setting);
    if (place.key == nullptr) {
        return document.Entries(place.section);
    }
    // A missing key gives no entries and an empty value gives one, so storing an empty value under
    // a new key counts as a change.
    const std::optional<std::string> value = document.Get(place.section, place.key);
    return value ? Settings::Entries{{place.key, *value}} : Settings::Entries{};
}

} // namespace

const SettingPlace& PlaceOf(Setting setting) {
    for (const Row& row : kTable) {
        if (row.setting == setting) {
            return row.place;
        }
    }
    // A new Setting needs its row in kTable: with asserts compiled out, one without a row would be
    // read and written at WorkingDir's place.
    assert(false && "every setting has a row");
    return kTable[0].place;
}

Settings::Settings(std::string path) : path_(std::move(path)) {}

std::string Settings::ProgramSettingsFile() {
    // Joined as plain strings, so the folder has to end with its separator.
    return GetAppFolder() + kFileName;
}

std::string Settings::Text(Setting setting) const {
    const SettingPlace& place = Value(setting);
    const ProfileDocument document = ProfileDocument::Load(path_);
    // GetString keeps one byte of its buffer back, hence the + 1: CardDevice has longest 255,
    // passes 256 and gets at most 255 bytes. A longest of 0 takes the other branch, as a buffer of
    // 1 would leave nothing of the value.
    const std::string value =
        place.longest == 0 ? document.Get(place.section, place.key).value_or(std::string())
                           : document.GetString(place.section, place.key, std::string(), place.longest + 1);
    return value.empty() ? std::string(place.defaultValue) : value;
}

int Settings::Number(Setting setting) const {
    const SettingPlace& place = Value(setting);
    // The table holds defaults as text, so RemotePort's "8470" becomes 8470 before it can stand in
    // for a missing or empty value.
    return ProfileDocument::Load(path_).GetInt(place.section, place.key, std::atoi(place.defaultValue));
}

bool Settings::Stored(Setting setting) const {
    const SettingPlace& place = Value(setting);
    return ProfileDocument::Load(path_).Get(place.section, place.key).has_value();
}

template <typename Edit> bool Settings::Write(const std::vector<Setting>& touched, Edit edit) {
    ProfileDocument document = ProfileDocument::Load(path_);
    // Holds one element for each element of touched, in the same order; the comparison after the
    // save walks both in step.
    std::vector<Entries> before;
    for (const Setting setting : touched) {
        before.push_back(Seen(document, setting));
    }
    edit(document);
    if (!document.Save(path_)) {
        return false;
    }
    // A listener may write settings itself: each is told once the whole write is in the file.
    std::vector<Setting> changed;
    auto was = before.begin();
    for (const Setting setting : touched) {
        // Compares against the document just saved, without reading the file again. Order counts
        // for a list: the same entries in another order are a change.
        if (Seen(document, setting) != *was++) {
            changed.push_back(setting);
        }
    }
    // A copy, so that a listener may call OnChanged or StopListening without upsetting the loop.
    // One taken out midway is still called for the rest of this round; one added is first called
    // by a later write.
    const std::map<int, Listener> listeners = listeners_;
    for (const Setting setting : changed) {
        for (const auto& [id, listener] : listeners) {
            listener(setting);
        }
    }
    return true;
}

bool Settings::Set(Setting setting, const std::string& value) {
    return Set({{setting, value}});
}

// All pairs go into one replacement of the file; when a setting is given twice, the later value
// stays.
bool Settings::Set(std::initializer_list<std::pair<Setting, std::string>> values) {
    std::vector<Setting> touched;
    for (const auto& entry : values) {
        touched.push_back(entry.first);
    }
    return Write(touched, [&](ProfileDocument& document) {
        for (const auto& [setting, value] : values) {
            const SettingPlace& place = Value(setting);
            document.Set(place.section, place.key, value);
        }
    });
}

Settings::Entries Settings::List(Setting list) const {
    // Qualified because the member List hides the helper of the same name.
    return ProfileDocument::Load(path_).Entries(platform::List(list).section);
}

bool Settings::SetEntries(Setting list, const Entries& setting, const std::vector<std::string>& dropping) {
    const char* section = platform::List(list).section;
    return Write({list}, [&](ProfileDocument& document) {
        for (const auto& [name, value] : setting) {
            document.Set(section, name, value);
        }
        // Dropping comes last, so a name given in both arguments ends up removed.
        for (const std::string& other : dropping) {
            document.Remove(section, other);
        }
    });
}

bool Settings::RemoveEntry(Setting list, const std::string& name) {
    const char* section = platform::List(list).section;
    return Write({list}, [&](ProfileDocument& document) { document.Remove(section, name); });
}

bool Settings::ReplaceList(Setting list, const Entries& entries) {
    const char* section = platform::List(list).section;
    return Write({list}, [&](ProfileDocument& document) {
        // Entries returns a vector of its own, so removing keys inside the loop does not disturb
        // it. The emptied section exists only in memory, since the save follows the whole edit.
        for (const auto& entry : document.Entries(section)) {
            document.Remove(section, entry.first);
        }
        for (const auto& [name, value] : entries) {
            document.Set(section, name, value);
        }
    });
}

int Settings::OnChanged(Listener listener) {
    // Ids count up from 0 and are not handed out again, so an old id cannot remove a later
    // listener. As the map's keys they also make listeners run in the order they were added.
    listeners_.emplace(nextListener_, std::move(listener));
    return nextListener_++;
}

void Settings::StopListening(int id) {
    listeners_.erase(id);
}

} // namespace platform
