#pragma once

#include "desk/Desk.h"

#include <QString>
#include <QStringList>
#include <variant>

// The desk's controls by the names a control surface's map gives them ("Volume.Line", "Pan.Cd",
// "Mute.Master", "Record.Mic", "3D", ...), with values in the units a snapshot stores: a fader's step, a
// knob's pan (-30..30, even), 0 or 1 for a switch, 0..3 for the 3D mode. Scripts, the session bus and the
// command line read and set the desk through here, so each of them changes it exactly as a hand on the
// desk would, with the solo and record rules.
namespace desk {

// Every control name, strips first (left to right), then the feature buttons.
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

// Sets the control from a parsed value of the same key. A record source is left by choosing another one:
// 0 on a record switch or mix changes nothing, as on the desk.
void SetControl(Desk& desk, const QString& key, const ParsedValue& value);

// The level in dB at a fader's step, as the codec plays it: the strip row's law (1.5 dB a step, the inputs
// +12 dB at the top, Line Out 0 dB at the top, the record gain counting up from 0 dB).
double LevelDecibels(Strip strip, int level);

} // namespace desk
