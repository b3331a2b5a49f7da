#pragma once

#include "desk/Desk.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

// The desk's controls by key, the one table that every client of the desk reads and sets them through
// (scripts, the session bus and the command line, a control surface, a remote): each control's key as a
// control surface's map names it ("Volume.Line", "Pan.Cd", "Mute.Master", "Record.Mic", "3D", ...), its
// range and units, its level in dB, and how it is read and set. Values are in the units a snapshot stores,
// and setting goes through the desk's own operations, so that each client changes the desk exactly as a
// hand on the desk would, with the solo and record rules.
namespace desk {

// What a control's value counts.
enum class Units {
    Step,   // a fader's step, 0 (quietest) to the strip's top, DecibelsPerStep apart
    Pan,    // a knob's pan, even, from -30 (full left) to 30 (full right)
    Switch, // 0 off, 1 on
    Mode,   // the 3D mode: 0 off, 1 to 3 the depth
};

enum class Role { Volume, Pan, Mute, Solo, Record, Feature };

struct Control {
    QString key;
    Role role;
    Strip strip;     // the strip that carries it, a feature button's too
    Feature feature; // for a feature button
    Units units;
    int low;
    int high;
    int step; // the values are low, low + step, ... high

    // The control's value on the desk.
    int Value(const DeskState& state) const;
    // Whether the value lies in the range, on a step.
    bool Accepts(int value) const;
    // Sets a value the control accepts (the caller keeps to it). A record source is left by choosing another
    // one: 0 on a record switch or mix changes nothing, as on the desk.
    void Set(Desk& desk, int value) const;
    // The record source that 1 selects; NoSource for a control that selects none.
    int RecordSource() const;
    // The level in dB at a fader's step, as the codec plays it; none for a control that is no fader.
    std::optional<double> Decibels(int value) const;
};

// Strips first (left to right, each fader, knob, mute, solo, record), then the feature buttons. The table
// and its rows stay put while the program runs.
const std::vector<Control>& Controls();
// Null for a key that names no control.
const Control* FindControl(const QString& key);

QStringList ControlKeys();
bool IsControlKey(const QString& key);
// Why a key is refused: "unknown control 'Volume.Nothing' (orvalo --help lists them)".
QString UnknownControl(const QString& key);

// A value as a script writes it: a number in the control's units, "+N" or "-N" for a change from where it
// stands, or for a fader a level in decibels with the suffix "dB" (the nearest step; the mic's +20 dB boost
// not counted). An absolute value must lie in the control's range; a relative change stops at its ends. A
// pan's units are signed themselves, so a pan's value is always where the knob goes.
struct Absolute {
    int value;
    bool operator==(const Absolute&) const = default;
};
struct Relative {
    int change;
    bool operator==(const Relative&) const = default;
};
using ParsedValue = std::variant<Absolute, Relative>;

// The parsed value, or a one-line reason (an unknown control, a text that is no value, a value out of
// range) without the program's name.
std::variant<ParsedValue, QString> ParseControlValue(const QString& key, const QString& text);

// The control's value on the desk; the key must be a control's.
int ControlValue(const DeskState& state, const QString& key);

// Sets the control from a parsed value of the same key.
void SetControl(Desk& desk, const QString& key, const ParsedValue& value);

// The level in dB at a fader's step, as the codec plays it: the strip row's law (1.5 dB a step, the inputs
// +12 dB at the top, Line Out 0 dB at the top, the record gain counting up from 0 dB).
double LevelDecibels(Strip strip, int level);

} // namespace desk
