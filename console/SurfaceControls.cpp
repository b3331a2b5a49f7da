/*
 * Lists the desk's controls for a control surface, each as a key, a kind with its highest value,
 * its widget and a pair of functions that read and set it as an integer. SurfaceControls goes
 * through the strip table, then the feature table. The functions hold references to the window or
 * the desk, so they must not be called once those are gone.
 */
#include "console/SurfaceControls.h"

#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "platform/SettingsFile.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

namespace console {

namespace {

using midi::ControlKind;

// The highest value is 1, so a switch reads and takes 0 or 1.
constexpr midi::ControlInfo SwitchInfo{ControlKind::Switch, 1};

// Joins the parts with a dot: "a" and "b" give "a.b".
std::string Key(const char* function, const char* strip) {
    return std::string(function) + "." + strip;
}

// A record source is left by choosing another one; switching it off changes nothing, as on the desk.
std::function<void(int)> SelectRecord(TfrmMain& w, int source) {
    // Confirmation is asked only for a nonzero value, and a refusal selects nothing.
    return [&w, source](int on) {
        if (on != 0 && w.ConfirmRecordSource(source)) {
            w.SelectRecordSource(source);
        }
    };
}

void AddStrip(std::vector<SurfaceControl>& controls, TfrmMain& w, const desk::StripRow& row) {
    using namespace platform::settings;
    const desk::Strip strip = row.strip;
    const StripControls& widgets = w.View(strip).Controls();
    desk::Desk& desk = w.Session().Desk();
    // The explicit return type keeps this a reference; plain deduction would copy the strip's
    // state at each read. The getters capture this function by value, so they stay valid after
    // AddStrip returns.
    const auto state = [&desk, strip]() -> const desk::StripState& { return desk.State().strips[strip]; };

    controls.push_back({Key(midimap::kVolume, row.key),
                        {ControlKind::Level, row.maxLevel},
                        widgets.fader,
                        [state] { return state().level; },
                        [&desk, strip](int level) { desk.SetLevel(strip, level); }});
    if (row.hasKnob) {
        // Frames count from 0, so with 31 of them the highest value would be 30.
        controls.push_back({Key(midimap::kPan, row.key),
                            {ControlKind::Pan, desk::FrameCount - 1},
                            widgets.knob,
                            [state] { return state().frame; },
                            [&desk, strip](int frame) { desk.SetPan(strip, frame); }});
    }
    controls.push_back({Key(midimap::kMute, row.key), SwitchInfo, widgets.mute,
                        [state] { return state().mute ? 1 : 0; },
                        [&desk, strip](int on) { desk.SetMute(strip, on != 0); }});
    if (row.hasSolo) {
        controls.push_back({Key(midimap::kSolo, row.key), SwitchInfo, widgets.solo,
                            [state] { return state().solo ? 1 : 0; },
                            [&desk, strip](int on) { desk.SetSolo(strip, on != 0); }});
    }
    if (row.recordSource != desk::NoSource) {
        controls.push_back({Key(midimap::kRecord, row.key), SwitchInfo, widgets.record,
                            [&desk, strip] { return desk.State().Records(strip) ? 1 : 0; },
                            SelectRecord(w, row.recordSource)});
    }
}

SurfaceControl FeatureControl(TfrmMain& w, const desk::FeatureRow& row) {
    desk::Desk& desk = w.Session().Desk();
    const desk::DeskState& state = desk.State();
    const StripView& view = w.View(row.strip);
    // Switch and TextButton are different types, so one side is cast to QWidget to give the
    // conditional a common type.
    QWidget* widget = row.feature == desk::Feature::Boost ? static_cast<QWidget*>(view.MicBoost())
                                                          : view.FeatureButton(row.feature);
    switch (row.feature) {
    case desk::Feature::Boost:
        // The getter refers to the desk's state instead of copying it, so it reads the value
        // current at the time of the call.
        return {row.key, SwitchInfo, widget, [&state] { return state.micBoost ? 1 : 0; },
                [&desk](int on) { desk.SetMicBoost(on != 0); }};
    case desk::Feature::MicSelect:
        return {row.key, SwitchInfo, widget, [&state] { return state.mic2 ? 1 : 0; },
                [&w](int second) { w.SetMicInput(second); }};
    case desk::Feature::Loopback:
        return {row.key, SwitchInfo, widget, [&state] { return state.loopback ? 1 : 0; },
                [&w](int on) { w.SetLoopback(on != 0); }};
    case desk::Feature::ThreeDee:
        // The four modes, 0 to 3, pass through unchanged in both directions.
        return {row.key,
                {ControlKind::Steps, 3},
                widget,
                [&state] { return state.threeDee; },
                [&w](int mode) { w.Set3DMode(mode); }};
    case desk::Feature::StereoMix:
    case desk::Feature::MonoMix:
        // Both mixes are record sources, so they leave the switch and share the entry below, which
        // reads 1 while the desk's source equals the row's.
        break;
    }
    const int source = row.recordSource;
    return {row.key, SwitchInfo, widget, [&state, source] { return state.recordSource == source ? 1 : 0; },
            SelectRecord(w, source)};
}

} // namespace

std::vector<SurfaceControl> SurfaceControls(TfrmMain& w) {
    std::vector<SurfaceControl> controls;
    for (const desk::StripRow& row : desk::Strips) {
        AddStrip(controls, w, row);
    }
    for (const desk::FeatureRow& row : desk::Features) {
        controls.push_back(FeatureControl(w, row));
    }
    return controls;
}

} // namespace console
