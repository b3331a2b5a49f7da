#pragma once

// The settings file, Orvalo.INI in the program folder: its name and every section and key in it, for every
// part of the program that reads or writes it (the card choice, the card tool, the console, the control
// surface, the window placement and the scripts).
namespace platform::settings {

inline constexpr char kFileName[] = "Orvalo.INI";

// The folder the snapshot dialogs open in.
inline constexpr char kMisc[] = "Misc";
inline constexpr char kWorkingDir[] = "WorkingDir";

// The window's place on the screen.
inline constexpr char kWindowPlacement[] = "WindowPlacement";
inline constexpr char kLeft[] = "Left";
inline constexpr char kTop[] = "Top";

// The snapshots Ctrl+1..Ctrl+9 load: "1" to "9", each a snapshot's name in the working folder.
inline constexpr char kSnapshotKeys[] = "SnapshotKeys";

// The card the desk drives: [Card] Device=NAME.
inline constexpr char kCard[] = "Card";
inline constexpr char kDevice[] = "Device";

// The control surface: its connection and pick-up, and the map from surface controls to the desk's.
inline constexpr char kMidi[] = "Midi";
inline constexpr char kConnect[] = "Connect";
inline constexpr char kPickup[] = "Pickup";
// 1: a program change n loads the snapshot the Snapshots menu lists at place n + 1. Off by default.
inline constexpr char kProgramChange[] = "ProgramChange";
inline constexpr char kMidiMap[] = "MidiMap";

// The web remote: on or off, where it listens, and the devices paired with it (each by an id, with the
// hash of its token, when it was last seen and its name; never a token itself).
inline constexpr char kRemote[] = "Remote";
inline constexpr char kEnabled[] = "Enabled";
inline constexpr char kAddress[] = "Address";
inline constexpr char kPort[] = "Port";
inline constexpr char kRemoteDevices[] = "RemoteDevices";

// Names of the desk's controls in the MidiMap section: "<function>.<strip>", the strip named by its
// VOLUMES key in a snapshot, or a feature button's own name.
namespace midimap {
inline constexpr char kVolume[] = "Volume";
inline constexpr char kPan[] = "Pan";
inline constexpr char kMute[] = "Mute";
inline constexpr char kSolo[] = "Solo";
inline constexpr char kRecord[] = "Record";
} // namespace midimap

// OSC beside the web remote, in its section and on its address: on or off, its UDP port, and the senders of
// other computers that are heard.
inline constexpr char kOsc[] = "Osc";
inline constexpr char kOscPort[] = "OscPort";
inline constexpr char kOscAllowed[] = "OscAllowed";

} // namespace platform::settings
