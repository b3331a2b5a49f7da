#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The settings file, Orvalo.INI in the program folder, as one object: every setting by its key, with its
// place in the file and its default in one table, read and written with the profile file's semantics (names
// without regard to case, a missing or empty value reading as the default, a write that changes only its
// own lines and replaces the file atomically). Nothing is cached: every read sees the file as it is now,
// also when another program (a second orvalo, the card tool) wrote it meanwhile.
namespace platform {

enum class Setting {
    WorkingDir,        // the folder the snapshot dialogs open in; empty: the program folder
    WindowLeft,        // the top-left corner of the main window's frame
    WindowTop,         //
    CardDevice,        // the card the desk drives, by its device name; "auto" when unset or empty
    MidiConnect,       // the control surface's port to connect to
    MidiPickup,        // 1: a surface control takes a value over only once it reaches it
    MidiProgramChange, // 1: a program change n loads the snapshot the Snapshots menu lists at place n + 1
    MidiMap,           // the map from the surface's controls to the desk's, by the desk's control name
    RemoteEnabled,     // the web remote on (1) or off
    RemoteAddress,     // where it listens: this computer only unless the user chose another address
    RemotePort,        //
    RemoteDevices,     // the devices paired with the remote, by id: the hash of the token, last seen, name
    OscEnabled,        // OSC beside the web remote, on its address: on (1) or off
    OscPort,           // its UDP port
    OscAllowed,        // the senders of other computers that are heard, separated by blanks
    SnapshotKeys,      // the snapshots Ctrl+1..Ctrl+9 load: "1" to "9", each a snapshot's name
};

// Where a setting lives in the file. A list (the MIDI map, the paired devices) is a whole section whose
// keys are its entries' names, and has no key or default of its own.
struct SettingPlace {
    const char* section;
    const char* key;          // nullptr for a list
    const char* defaultValue; // nullptr for a list
    // The longest value read, in bytes (a UTF-8 value is cut at a character's boundary); 0: no limit. Only
    // where a longer value cannot be meant: a folder no longer than a path can be, a card's or an
    // address's name.
    std::size_t longest = 0;
};
const SettingPlace& PlaceOf(Setting setting);

class Settings {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The settings at `path`; ProgramSettingsFile() is the program's own, which Program() reads and writes.
    explicit Settings(std::string path);
    static std::string ProgramSettingsFile();
    static Settings Program() { return Settings(ProgramSettingsFile()); }

    const std::string& Path() const { return path_; }
    // Another file from now on (the desk's from its creation, a test's own); the listeners stay.
    void SetPath(std::string path) { path_ = std::move(path); }

    // The stored value, or the default when it is missing or empty; at most the setting's longest.
    std::string Text(Setting setting) const;
    // As a number, as the profile functions read one (leading digits, sign); the default when missing or
    // empty.
    int Number(Setting setting) const;
    // Whether the key is in the file at all, even with an empty value.
    bool Stored(Setting setting) const;

    // Each call is one replacement of the file, keeping every line it does not change; false (file
    // untouched) when the file could not be read or written.
    bool Set(Setting setting, const std::string& value);
    bool Set(std::initializer_list<std::pair<Setting, std::string>> values);

    // A list's entries in file order, a later duplicate of a name left out.
    Entries List(Setting list) const;
    // Sets the entries `setting` and takes those named in `dropping` out, in one write.
    bool SetEntries(Setting list, const Entries& setting, const std::vector<std::string>& dropping = {});
    bool RemoveEntry(Setting list, const std::string& name);
    // The list becomes exactly `entries`.
    bool ReplaceList(Setting list, const Entries& entries);

    // Called with each setting a write of this object changed, after the file holds the new value; a write
    // that stores what was there already, or that fails, calls nobody.
    using Listener = std::function<void(Setting)>;
    int OnChanged(Listener listener);
    void StopListening(int id);

private:
    template <typename Edit> bool Write(const std::vector<Setting>& touched, Edit edit);

    std::string path_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 0;
};

// Names of the desk's controls in the MIDI map: "<function>.<strip>", the strip named by its VOLUMES key in
// a snapshot, or a feature button's own name.
namespace settings::midimap {
inline constexpr char kVolume[] = "Volume";
inline constexpr char kPan[] = "Pan";
inline constexpr char kMute[] = "Mute";
inline constexpr char kSolo[] = "Solo";
inline constexpr char kRecord[] = "Record";
} // namespace settings::midimap

} // namespace platform
