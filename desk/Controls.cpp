/*
 * Translates between the desk's controls and the texts that name and set them. Table() is built
 * once from Strips and Features and gives each key its role and range; listing, parsing, reading
 * and setting all go through it. ParseControlValue turns a text into an Absolute value, a Relative
 * change or a sentence of refusal, and SetControl settles a change against ControlValue and hands
 * the result to the Desk operation for the role. ControlValue and SetControl take the key as
 * known, so it must be one that IsControlKey or ParseControlValue has accepted.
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

enum class Role { Volume, Pan, Mute, Solo, Record, Feature };

// feature is read only for Role::Feature and is a value-initialised filler elsewhere. low and high
// are themselves allowed values.
struct Control {
    QString key;
    Role role;
    Strip strip;
    Feature feature;
    int low;
    int high;
};

constexpr int PanStep = 2;
// Has to stay below ThreeDeeModes in Desk.cpp, because Desk::Show3DMode ignores a level from there
// up.
constexpr int ThreeDeeTop = 3;

QString Key(const char* function, const char* strip) {
    return QLatin1String(function) + QLatin1Char('.') + QLatin1String(strip);
}

// Built on the first call and constant afterwards, so no later push_back can move the entries Find
// points to. The order of the push_back calls is the order ControlKeys lists.
const std::vector<Control>& Table() {
    static const std::vector<Control> table = [] {
        using namespace platform::settings::midimap;
        std::vector<Control> controls;
        const int panTop = PanOfFrame(FrameCount - 1);
        for (const StripRow& row : Strips) {
            const Strip s = row.strip;
            controls.push_back({Key(kVolume, row.key), Role::Volume, s, {}, 0, row.maxLevel});
            if (row.hasKnob) {
                controls.push_back({Key(kPan, row.key), Role::Pan, s, {}, -panTop, panTop});
            }
            controls.push_back({Key(kMute, row.key), Role::Mute, s, {}, 0, 1});
            if (row.hasSolo) {
                controls.push_back({Key(kSolo, row.key), Role::Solo, s, {}, 0, 1});
            }
            if (row.recordSource != NoSource) {
                controls.push_back({Key(kRecord, row.key), Role::Record, s, {}, 0, 1});
            }
        }
        for (const FeatureRow& row : Features) {
            const int high = row.feature == Feature::ThreeDee ? ThreeDeeTop : 1;
            controls.push_back({QLatin1String(row.key), Role::Feature, row.strip, row.feature, 0, high});
        }
        return controls;
    }();
    return table;
}

const Control* Find(const QString& key) {
    const std::vector<Control>& table = Table();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const Control& c) { return c.key == key; });
    return found == table.end() ? nullptr : &*found;
}

// A whole number, with an optional sign; nothing else around it.
std::optional<int> Number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // toInt fails on a number too big for an int, so such a text counts as no value, not as one
    // out of range. The comparison with trimmed() turns away blanks around the number, as in " 5".
    if (!ok || text.trimmed() != text || text.isEmpty()) {
        return std::nullopt;
    }
    return value;
}

// The step nearest to a level in dB, or nullopt when the level lies more than half a step beyond the
// fader's ends. Of two steps equally near, the quieter.
std::optional<int> StepOfDecibels(Strip strip, double decibels) {
    const int top = RowOf(strip).maxLevel;
    // With 1.5 dB a step and a top of +12 dB, 12.75 dB still gives the top step and 12.8 dB is
    // refused.
    if (decibels < LevelDecibels(strip, 0) - DecibelsPerStep / 2 ||
        decibels > LevelDecibels(strip, top) + DecibelsPerStep / 2) {
        return std::nullopt;
    }
    int best = 0;
    for (int level = 1; level <= top; ++level) {
        // The strict comparison keeps the lower step on a tie: 11.25 dB lies 0.75 from both 10.5
        // and 12 and gives the 10.5 step.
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
    return (control.role == Role::Pan
                ? QCoreApplication::translate("desk::Controls",
                                              "%1 is out of range for %2 (an even pan from %3 to %4)")
                : QCoreApplication::translate("desk::Controls", "%1 is out of range for %2 (%3 to %4)"))
        .arg(text, control.key, QString::number(control.low), QString::number(control.high));
}

} // namespace

QStringList ControlKeys() {
    QStringList keys;
    for (const Control& control : Table()) {
        keys.append(control.key);
    }
    return keys;
}

bool IsControlKey(const QString& key) {
    return Find(key) != nullptr;
}

double LevelDecibels(Strip strip, int level) {
    return RowOf(strip).Decibels(level);
}

QString UnknownControl(const QString& key) {
    return QCoreApplication::translate("desk::Controls", "unknown control '%1' (orvalo --help lists them)")
        .arg(key);
}

std::variant<ParsedValue, QString> ParseControlValue(const QString& key, const QString& text) {
    const Control* control = Find(key);
    if (control == nullptr) {
        return UnknownControl(key);
    }
    // Only a fader takes decibels; for any other role the suffix stays in the text and Number
    // refuses it. This comes before the sign is looked at, so that "-6dB" is a level and not a
    // change.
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
    // The remainder of a negative odd number is -1, so the test is for non-zero: -7 is refused
    // like 7. It comes before the range test, so 31 is answered as no value and 32 as out of
    // range.
    if (control->role == Role::Pan && *number % PanStep != 0) {
        return NotAValue(*control, text);
    }
    // A pan is signed in its own units, so its sign never means a change.
    const bool relative = control->role != Role::Pan &&
                          (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')));
    // A change gets no range test: "+200" is accepted here, and SetControl stops it at the
    // control's end.
    if (relative) {
        return ParsedValue{Relative{*number}};
    }
    if (*number < control->low || *number > control->high) {
        return OutOfRange(*control, text);
    }
    return ParsedValue{Absolute{*number}};
}

int ControlValue(const DeskState& state, const QString& key) {
    const Control& control = *Find(key);
    const StripState& strip = state.strips[control.strip];
    switch (control.role) {
    case Role::Volume:
        return strip.level;
    case Role::Pan:
        return state.Pan(control.strip);
    case Role::Mute:
        return strip.mute ? 1 : 0;
    case Role::Solo:
        return strip.solo ? 1 : 0;
    case Role::Record:
        // Derived from the desk's one recordSource, so selecting another source brings this
        // control to 0 without setting it.
        return state.Records(control.strip) ? 1 : 0;
    case Role::Feature:
        break;
    }
    switch (control.feature) {
    case Feature::MicSelect:
        return state.mic2 ? 1 : 0;
    case Feature::Boost:
        return state.micBoost ? 1 : 0;
    case Feature::Loopback:
        return state.loopback ? 1 : 0;
    case Feature::StereoMix:
    case Feature::MonoMix:
        return state.recordSource == RowOf(control.feature).recordSource ? 1 : 0;
    case Feature::ThreeDee:
        break;
    }
    return state.threeDee;
}

void SetControl(Desk& desk, const QString& key, const ParsedValue& value) {
    const Control& control = *Find(key);
    int target = 0;
    if (const auto* absolute = std::get_if<Absolute>(&value)) {
        target = absolute->value;
    } else {
        // ControlValue answers in the units of low and high, so the sum can be clamped directly: a
        // fader at 29 with a top of 31 and "+5" gives 34, then 31. On a switch, "+1" turns it on
        // and leaves it on when repeated.
        const int current = ControlValue(desk.State(), key);
        target = std::clamp(current + std::get<Relative>(value).change, control.low, control.high);
    }
    const Strip strip = control.strip;
    switch (control.role) {
    case Role::Volume:
        desk.SetLevel(strip, target);
        return;
    case Role::Pan:
        // The desk stores a frame, not a pan. SetPan goes on to WriteLevels also when the frame is
        // the same, so repeating a pan is not a no-op.
        desk.SetPan(strip, FrameOfPan(target));
        return;
    case Role::Mute:
        desk.SetMute(strip, target != 0);
        return;
    case Role::Solo:
        desk.SetSolo(strip, target != 0);
        return;
    case Role::Record:
        if (target != 0) {
            desk.SelectRecordSource(RowOf(strip).recordSource);
        }
        return;
    case Role::Feature:
        break;
    }
    switch (control.feature) {
    case Feature::MicSelect:
        desk.SetMicInput(target != 0);
        return;
    case Feature::Boost:
        desk.SetMicBoost(target != 0);
        return;
    case Feature::Loopback:
        desk.SetLoopback(target != 0);
        return;
    case Feature::StereoMix:
    case Feature::MonoMix:
        // Goes straight to the desk without asking NeedsFeedbackQuestion; a caller that wants the
        // question put must do so beforehand.
        if (target != 0) {
            desk.SelectRecordSource(RowOf(control.feature).recordSource);
        }
        return;
    case Feature::ThreeDee:
        desk.Set3DMode(target);
        return;
    }
}

} // namespace desk
