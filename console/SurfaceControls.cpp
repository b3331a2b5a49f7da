#include "console/SurfaceControls.h"

#include "console/TfrmMain.h"
#include "snapshot/SnapshotKeys.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

namespace console {

namespace {

using midi::ControlKind;

constexpr midi::ControlInfo SwitchInfo{ControlKind::Switch, 1};

std::string Key(const char* function, const char* strip) {
    return std::string(function) + "." + strip;
}

// A record source is left by choosing another one; switching it off changes nothing, as on the desk.
std::function<void(int)> SelectRecord(TfrmMain& w, QWidget* control) {
    return [&w, control](int on) {
        if (on != 0 && w.ConfirmRecordSource(control)) {
            w.SelectRecordSource(control);
        }
    };
}

void AddStrip(std::vector<SurfaceControl>& controls, TfrmMain& w, const desk::StripSpec& spec) {
    using namespace snapshot;
    const desk::Strip strip = spec.strip;
    const TfrmMain::StripControls& widgets = w.Controls(strip);
    desk::Desk& desk = w.Desk();
    const auto state = [&desk, strip]() -> const desk::StripState& { return desk.State().strips[strip]; };

    controls.push_back({Key(midimap::kVolume, spec.key),
                        {ControlKind::Level, spec.maxLevel},
                        widgets.fader,
                        [state] { return state().level; },
                        [&desk, strip](int level) { desk.SetLevel(strip, level); }});
    if (spec.hasKnob) {
        controls.push_back({Key(midimap::kPan, spec.key),
                            {ControlKind::Pan, desk::FrameCount - 1},
                            widgets.knob,
                            [state] { return state().frame; },
                            [&desk, strip](int frame) { desk.SetPan(strip, frame); }});
    }
    controls.push_back({Key(midimap::kMute, spec.key), SwitchInfo, widgets.mute,
                        [state] { return state().mute ? 1 : 0; },
                        [&desk, strip](int on) { desk.SetMute(strip, on != 0); }});
    if (spec.hasSolo) {
        controls.push_back({Key(midimap::kSolo, spec.key), SwitchInfo, widgets.solo,
                            [state] { return state().solo ? 1 : 0; },
                            [&desk, strip](int on) { desk.SetSolo(strip, on != 0); }});
    }
    if (spec.recordSource != desk::NoSource) {
        controls.push_back({Key(midimap::kRecord, spec.key), SwitchInfo, widgets.record,
                            [&desk, strip] { return desk.State().Records(strip) ? 1 : 0; },
                            SelectRecord(w, widgets.record)});
    }
}

SurfaceControl FeatureControl(TfrmMain& w, const desk::FeatureSpec& spec) {
    desk::Desk& desk = w.Desk();
    const desk::DeskState& state = desk.State();
    QWidget* widget = spec.feature == desk::Feature::Boost ? static_cast<QWidget*>(w.micBoost)
                                                           : w.FeatureButton(spec.feature);
    switch (spec.feature) {
    case desk::Feature::Boost:
        return {spec.key, SwitchInfo, widget, [&state] { return state.micBoost ? 1 : 0; },
                [&desk](int on) { desk.SetMicBoost(on != 0); }};
    case desk::Feature::MicSelect:
        return {spec.key, SwitchInfo, widget, [&state] { return state.mic2 ? 1 : 0; },
                [&w](int second) { w.SetMicInput(second); }};
    case desk::Feature::Loopback:
        return {spec.key, SwitchInfo, widget, [&state] { return state.loopback ? 1 : 0; },
                [&w](int on) { w.SetLoopback(on != 0); }};
    case desk::Feature::ThreeDee:
        return {spec.key,
                {ControlKind::Steps, 3},
                widget,
                [&state] { return state.threeDee; },
                [&w](int mode) { w.Set3DMode(mode); }};
    case desk::Feature::StereoMix:
    case desk::Feature::MonoMix:
        break;
    }
    const int source = spec.feature == desk::Feature::StereoMix ? desk::StereoMixSource : desk::MonoMixSource;
    return {spec.key, SwitchInfo, widget, [&state, source] { return state.recordSource == source ? 1 : 0; },
            SelectRecord(w, widget)};
}

} // namespace

std::vector<SurfaceControl> SurfaceControls(TfrmMain& w) {
    std::vector<SurfaceControl> controls;
    for (const desk::StripSpec& spec : desk::Strips) {
        AddStrip(controls, w, spec);
    }
    for (const desk::FeatureSpec& spec : desk::Features) {
        controls.push_back(FeatureControl(w, spec));
    }
    return controls;
}

} // namespace console
