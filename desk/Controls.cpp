/*
 * Builds the table of the desk's controls from the strip and feature rows, and parses, reads and
 * sets values through it. A script's text goes through ParseControlValue, which finds the control
 * by key and yields an absolute value, a relative change or a sentence of refusal. SetControl
 * turns the parsed value into one target, and Control::Set passes that to the matching desk
 * operation. Control::Value goes the other way, from the desk's state to the same units. The table
 * is built once and shared, so its order and the addresses of its rows hold for the whole run.
 */
#include "desk/Controls.h"

#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace desk {

namespace {

// Pan values are even, so neighbouring knob positions differ by 2; Accepts and ParseControlValue
// both test against this step.
constexpr int PanStep = 2;

QString Key(const char* function, const char* strip) {
    return QLatin1String(function) + QLatin1Char('.') + QLatin1String(strip);
}

// Walks the strip rows, then the feature rows. A strip without a knob, solo or record source gets
// no such control, so its key is unknown to every lookup rather than present and inert.
std::vector<Control> MakeTable() {
    using namespace platform::settings::midimap;
    std::vector<Control> controls;
    const int panTop = PanOfFrame(FrameCount - 1);
    const auto add = [&controls](QString key, Role role, Strip strip, Units units, int high) {
        const bool pan = units == Units::Pan;
        // The feature is only a placeholder here: Value, Set and RecordSource look at it for
        // Role::Feature alone, and the feature loop below fills it in. A pan's range is mirrored
        // around 0, while every other range starts at 0.
        controls.push_back({.key = std::move(key),
                            .role = role,
                            .strip = strip,
                            .feature = {},
                            .units = units,
                            .low = pan ? -high : 0,
                            .high = high,
                            .step = pan ? PanStep : 1});
    };
    for (const StripRow& row : Strips) {
        const Strip s = row.strip;
        add(Key(kVolume, row.key), Role::Volume, s, Units::Step, row.maxLevel);
        if (row.hasKnob) {
            add(Key(kPan, row.key), Role::Pan, s, Units::Pan, panTop);
        }
        add(Key(kMute, row.key), Role::Mute, s, Units::Switch, 1);
        if (row.hasSolo) {
            add(Key(kSolo, row.key), Role::Solo, s, Units::Switch, 1);
        }
        if (row.recordSource != NoSource) {
            add(Key(kRecord, row.key), Role::Record, s, Units::Switch, 1);
        }
    }
    for (const FeatureRow& row : Features) {
        // The 3D control counts modes, so its top is one less than their number; the other
        // features are plain switches from 0 to 1.
        const bool mode = row.feature == Feature::ThreeDee;
        add(QLatin1String(row.key), Role::Feature, row.strip, mode ? Units::Mode : Units::Switch,
            mode ? ThreeDeeModes - 1 : 1);
        controls.back().feature = row.feature;
    }
    return controls;
}

// A whole number, with an optional sign; nothing else around it.
std::optional<int> Number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt passes over surrounding spaces, so the comparison with the trimmed text is what
    // refuses " 5". A number too large for an int comes back with ok false.
    if (!ok || text.trimmed() != text || text.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

// The step nearest to a level in dB, or nullopt when the level lies more than half a step beyond the
// fader's ends. Of two steps equally near, the quieter.
std::optional<int> StepOfDecibels(Strip strip, double decibels) {
    const int top = RowOf(strip).maxLevel;
    // Half a step of slack at each end lets a rounded figure still reach the end stop: with a top
    // of +12 dB and 1.5 dB a step, 12.75 gives the top step and 12.8 is refused.
    if (decibels < LevelDecibels(strip, 0) - DecibelsPerStep / 2 ||
        decibels > LevelDecibels(strip, top) + DecibelsPerStep / 2) {
        return std::nullopt;
    }
    int best = 0;
    for (int level = 1; level <= top; ++level) {
        // Strictly less keeps the earlier, lower step on a tie: 11.25 dB lies midway between 10.5
        // and 12, and 10.5 wins. A level of 10 dB is 0.5 from 10.5 and 1 from 9, so it also gives
        // 10.5.
        if (std::abs(LevelDecibels(strip, level) - decibels) <
            std::abs(LevelDecibels(strip, best) - decibels)) {
            best = level;
        }
    }
    return best;
}

// A script's refusals, in the person's language. Each is one whole sentence for the translators, the
// control's own range and forms inside it; the key and the value typed stay as they are, and numbers keep
// the point a script writes them with. Several values go in one arg(), so that a value holding a "%3" is
// never taken for a place to fill.
QString NotAValue(const Control& control, const QString& text) {
    // Made into text first, because the arg() form that fills several places at once takes strings
    // only.
    const QString low = QString::number(control.low);
    const QString high = QString::number(control.high);
    switch (control.role) {
    case Role::Pan:
        return QCoreApplication::translate("desk::Controls",
                                           "'%1' is not a value for %2 (an even pan from %3 to %4)")
            .arg(text, control.key, low, high);
    case Role::Volume:
        return QCoreApplication::translate("desk::Controls",
                                           "'%1' is not a value for %2 (%3 to %4, +N or -N or a level in dB)")
            .arg(text, control.key, low, high);
    default:
        return QCoreApplication::translate("desk::Controls",
                                           "'%1' is not a value for %2 (%3 to %4, +N or -N)")
            .arg(text, control.key, low, high);
    }
}

QString OutOfRange(const Control& control, const QString& text) {
    return (control.units == Units::Pan
                ? QCoreApplication::translate("desk::Controls",
                                              "%1 is out of range for %2 (an even pan from %3 to %4)")
                : QCoreApplication::translate("desk::Controls", "%1 is out of range for %2 (%3 to %4)"))
        .arg(text, control.key, QString::number(control.low), QString::number(control.high));
}

} // namespace

const std::vector<Control>& Controls() {
    // Built on the first call and never changed afterwards, which is what keeps the pointers from
    // FindControl valid.
    static const std::vector<Control> table = MakeTable();
    return table;
}

const Control* FindControl(const QString& key) {
    const std::vector<Control>& table = Controls();
    // The match is exact, upper and lower case included.
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Control& c) { return c.key == key; });
    return found == table.end() ? nullptr : &*found;
}

QStringList ControlKeys() {
    QStringList keys;
    for (const Control& control : Controls()) {
        keys.append(control.key);
    }
    return keys;
}

bool IsControlKey(const QString& key) {
    return FindControl(key) != nullptr;
}

double LevelDecibels(Strip strip, int level) {
    return RowOf(strip).Decibels(level);
}

std::optional<double> Control::Decibels(int value) const {
    if (role != Role::Volume) {
        return std::nullopt;
    }
    return LevelDecibels(strip, value);
}

bool Control::Accepts(int value) const {
    // Steps are counted from low, not from 0: with low -30 and step 2, -28 is 2 above and
    // accepted, -27 is 3 above and refused.
    return value >= low && value <= high && (value - low) % step == 0;
}

// A record switch takes its source from the strip's row, a feature button from its own row. Value
// and Set both use this for the two mix buttons, so reading and selecting agree on the source.
int Control::RecordSource() const {
    if (role == Role::Record) {
        return RowOf(strip).recordSource;
    }
    if (role == Role::Feature) {
        return RowOf(feature).recordSource;
    }
    return NoSource;
}

QString UnknownControl(const QString& key) {
    return QCoreApplication::translate("desk::Controls", "unknown control '%1' (orvalo --help lists them)")
        .arg(key);
}

// The decibel form is tried first, and only for faders. It is absolute even with a sign: "-3dB"
// asks for the step nearest that level, while "-3" lowers the fader by three steps.
std::variant<ParsedValue, QString> ParseControlValue(const QString& key, const QString& text) {
    const Control* control = FindControl(key);
    if (control == nullptr) {
        return UnknownControl(key);
    }
    if (control->role == Role::Volume && text.endsWith(QLatin1String("dB"), Qt::CaseInsensitive)) {
        bool ok = false;
        const QString number = text.chopped(2);
        const double decibels = number.toDouble(&ok);
        if (!ok || number.trimmed() != number || !std::isfinite(decibels)) {
            return NotAValue(*control, text);
        }
        const std::optional<int> step = StepOfDecibels(control->strip, decibels);
        if (!step) {
            return QCoreApplication::translate("desk::Controls", "%1 is out of range for %2 (%3 dB to %4 dB)")
                .arg(text, control->key, QString::number(LevelDecibels(control->strip, 0)),
                     QString::number(LevelDecibels(control->strip, control->high)));
        }
        return ParsedValue{Absolute{*step}};
    }
    const std::optional<int> number = Number(text);
    if (!number) {
        return NotAValue(*control, text);
    }
    // Only a pan has a step above 1, so this turns away odd pans. It runs before the range test:
    // with a top of 30, 31 is reported as no value and 32 as out of range.
    if (*number % control->step != 0) {
        return NotAValue(*control, text);
    }
    // A pan is signed in its own units, so its sign never means a change.
    const bool relative = control->units != Units::Pan &&
                          (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')));
    if (relative) {
        return ParsedValue{Relative{*number}};
    }
    // Only absolute values are tested here. A relative change depends on where the control stands,
    // so SetControl limits it when it is applied.
    if (*number < control->low || *number > control->high) {
        return OutOfRange(*control, text);
    }
    return ParsedValue{Absolute{*number}};
}

// Roles other than Feature answer from the strip or the record source; a feature falls through to
// the second switch. The 3D mode is the one value returned as a number rather than as 0 or 1.
int Control::Value(const DeskState& state) const {
    const StripState& s = state.strips[strip];
    switch (role) {
    case Role::Volume:
        return s.level;
    case Role::Pan:
        return state.Pan(strip);
    case Role::Mute:
        return s.mute ? 1 : 0;
    case Role::Solo:
        return s.solo ? 1 : 0;
    case Role::Record:
        return state.Records(strip) ? 1 : 0;
    case Role::Feature:
        break;
    }
    switch (feature) {
    case Feature::MicSelect:
        return state.mic2 ? 1 : 0;
    case Feature::Boost:
        return state.micBoost ? 1 : 0;
    case Feature::Loopback:
        return state.loopback ? 1 : 0;
    case Feature::StereoMix:
    case Feature::MonoMix:
        return state.recordSource == RecordSource() ? 1 : 0;
    case Feature::ThreeDee:
        break;
    }
    return state.threeDee;
}

void Control::Set(Desk& desk, int value) const {
    switch (role) {
    case Role::Volume:
        desk.SetLevel(strip, value);
        return;
    case Role::Pan:
        // The desk's operation takes a knob frame, while the table and Value work in pan units.
        desk.SetPan(strip, FrameOfPan(value));
        return;
    case Role::Mute:
        desk.SetMute(strip, value != 0);
        return;
    case Role::Solo:
        desk.SetSolo(strip, value != 0);
        return;
    case Role::Record:
        break;
    case Role::Feature:
        switch (feature) {
        case Feature::MicSelect:
            desk.SetMicInput(value != 0);
            return;
        case Feature::Boost:
            desk.SetMicBoost(value != 0);
            return;
        case Feature::Loopback:
            desk.SetLoopback(value != 0);
            return;
        case Feature::ThreeDee:
            desk.Set3DMode(value);
            return;
        case Feature::StereoMix:
        case Feature::MonoMix:
            break;
        }
        break;
    }
    // Record switches and both mix buttons leave the switch to arrive here, since all of them
    // choose the one record source.
    if (value != 0) {
        desk.SelectRecordSource(RecordSource());
    }
}

int ControlValue(const DeskState& state, const QString& key) {
    return FindControl(key)->Value(state);
}

void SetControl(Desk& desk, const QString& key, const ParsedValue& value) {
    const Control& control = *FindControl(key);
    int target = 0;
    if (const auto* absolute = std::get_if<Absolute>(&value)) {
        target = absolute->value;
    } else {
        const int current = control.Value(desk.State());
        // Stops at the ends: a fader at step 3 with "-5" would reach -2 and goes to 0. The parser
        // never makes a pan relative, so what it passes here has step 1 and the clamped result is
        // a value the control accepts.
        target = std::clamp(current + std::get<Relative>(value).change, control.low, control.high);
    }
    control.Set(desk, target);
}

} // namespace desk
