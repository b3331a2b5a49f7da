#include "console/SurfaceControls.h"

#include "console/TfrmMain.h"
#include "snapshot/SnapshotKeys.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <array>

namespace console {

namespace {

using midi::ControlKind;

struct StripControls {
    const char* key; // the strip's VOLUMES key
    widgets::Fader* fader;
    widgets::Knob* knob; // null where the strip has none
    widgets::Switch* mute;
    widgets::Switch* solo;
    widgets::Switch* record;
};

std::string Key(const char* function, const char* strip) {
    return std::string(function) + "." + strip;
}

SurfaceControl SwitchControl(std::string key, widgets::Switch* sw) {
    return {std::move(key),
            {ControlKind::Switch, 1},
            sw,
            [sw] { return sw->stateOn() ? 1 : 0; },
            [sw](int on) { sw->setStateOn(on != 0); }};
}

// A record source is left by choosing another one; switching it off changes nothing, as on the desk.
SurfaceControl RecordControl(std::string key, TfrmMain& w, QWidget* control, std::function<int()> value) {
    return {std::move(key), {ControlKind::Switch, 1}, control, std::move(value), [&w, control](int on) {
                if (on != 0 && w.ConfirmRecordSource(control)) {
                    w.SelectRecordSource(control);
                }
            }};
}

} // namespace

std::vector<SurfaceControl> SurfaceControls(TfrmMain& w) {
    using namespace snapshot;
    const std::array<StripControls, 8> strips{{
        {volumes::kLine, w.LineSlider, w.linePan, w.lineMute, w.lineSolo, w.lineRecord},
        {volumes::kCd, w.cdSlider, w.cdPan, w.cdMute, w.cdSolo, w.cdRecord},
        {volumes::kAux, w.auxSlider, w.auxPan, w.auxMute, w.auxSolo, w.auxRecord},
        {volumes::kVideo, w.videoSlider, w.videoPan, w.videoMute, w.videoSolo, w.videoRecord},
        {volumes::kMic, w.micSlider, nullptr, w.micMute, w.micSolo, w.micRecord},
        {volumes::kPcm, w.pcmSlider, w.pcmPan, w.pcmMute, w.pcmSolo, nullptr},
        {volumes::kInput, w.inputSlider, w.inputPan, w.inputMute, nullptr, nullptr},
        {volumes::kMaster, w.masterSlider, w.masterPan, w.masterMute, nullptr, nullptr},
    }};
    std::vector<SurfaceControl> controls;
    for (const StripControls& strip : strips) {
        widgets::Fader* fader = strip.fader;
        controls.push_back({Key(midimap::kVolume, strip.key),
                            {ControlKind::Level, fader->maxValue()},
                            fader,
                            [fader] { return fader->value(); },
                            [fader](int level) { fader->setValue(level); }});
        if (widgets::Knob* knob = strip.knob) {
            controls.push_back({Key(midimap::kPan, strip.key),
                                {ControlKind::Pan, widgets::Knob::NumGlyphs - 1},
                                knob,
                                [knob] { return knob->inactiveGlyph(); },
                                [&w, knob](int frame) {
                                    knob->setInactiveGlyph(frame);
                                    w.UpdatePan(knob);
                                }});
        }
        controls.push_back(SwitchControl(Key(midimap::kMute, strip.key), strip.mute));
        if (strip.solo != nullptr) {
            controls.push_back(SwitchControl(Key(midimap::kSolo, strip.key), strip.solo));
        }
        if (widgets::Switch* record = strip.record) {
            controls.push_back(RecordControl(Key(midimap::kRecord, strip.key), w, record,
                                             [record] { return record->stateOn() ? 1 : 0; }));
        }
    }
    controls.push_back(SwitchControl(midimap::kBoost, w.micBoost));
    widgets::TextButton* micSelect = w.micSelect;
    controls.push_back({midimap::kMicSelect,
                        {ControlKind::Switch, 1},
                        micSelect,
                        [micSelect] { return micSelect->tag() != 0 ? 1 : 0; },
                        [&w](int second) { w.SetMicInput(second); }});
    widgets::TextButton* loopback = w.loopback;
    controls.push_back({midimap::kLoopback,
                        {ControlKind::Switch, 1},
                        loopback,
                        [loopback] { return loopback->tag() == 1 ? 1 : 0; },
                        [&w](int on) { w.SetLoopback(on != 0); }});
    widgets::TextButton* threeDee = w.threeDee;
    controls.push_back({midimap::k3D,
                        {ControlKind::Steps, 3},
                        threeDee,
                        [threeDee] { return threeDee->tag(); },
                        [&w](int mode) { w.Set3DMode(mode); }});
    for (const auto& [key, mix] :
         {std::pair{midimap::kStereo, w.stereoRecord}, std::pair{midimap::kMono, w.monoRecord}}) {
        widgets::TextButton* button = mix;
        controls.push_back(RecordControl(key, w, button, [button] { return button->tag() != 0 ? 1 : 0; }));
    }
    return controls;
}

} // namespace console
