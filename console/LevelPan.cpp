#include "codec/Ac97.h"
#include "console/Helper.h"
#include "console/LevelStrips.h"
#include "console/TfrmMain.h"
#include "platform/gui/Pointer.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/Switch.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

using console::LevelStrip;
using console::LevelStrips;
using console::PanOf;
using console::RecordGainTarget;

// Side flags of the codec's level functions.
constexpr std::uint8_t LeftSide = 1;
constexpr std::uint8_t RightSide = 2;

// The level as the codec plays it: each step is 1.5 dB. The inputs are +12 dB at full level, Line Out is
// 0 dB at full level, and the record gain counts up from 0 dB.
double Decibels(const TfrmMain& w, const widgets::Fader* fader) {
    const int level = fader->value();
    if (fader == w.inputSlider) {
        return 1.5 * level;
    }
    const int attenuation = 31 - level;
    if (fader == w.masterSlider) {
        return -1.5 * attenuation;
    }
    const double boost = (fader == w.micSlider && w.micBoost->stateOn()) ? 20.0 : 0.0;
    return 12.0 - 1.5 * attenuation + boost;
}

} // namespace

void TfrmMain::UpdateVolume(widgets::Fader* fader) {
    for (const LevelStrip& strip : LevelStrips(*this)) {
        if (strip.fader != fader) {
            continue;
        }
        int left = 0;
        int right = 0;
        // A knob without a frame gives a pan outside the law's range: then the codec keeps its levels.
        if (!Ac97::PanToLevels(fader->value(), PanOf(strip.knob), &left, &right)) {
            return;
        }
        if (strip.target == RecordGainTarget) {
            Ac97::SetRecordGain(left, LeftSide);
            Ac97::SetRecordGain(right, RightSide);
        } else {
            Ac97::SetDestinationVolume(strip.target, left, LeftSide);
            Ac97::SetDestinationVolume(strip.target, right, RightSide);
        }
        return;
    }
}

void TfrmMain::UpdatePan(widgets::Knob* knob) {
    const std::array<std::pair<widgets::Knob*, widgets::Fader*>, 7> knobs{{{linePan, LineSlider},
                                                                           {pcmPan, pcmSlider},
                                                                           {cdPan, cdSlider},
                                                                           {auxPan, auxSlider},
                                                                           {videoPan, videoSlider},
                                                                           {inputPan, inputSlider},
                                                                           {masterPan, masterSlider}}};
    for (const auto& [stripKnob, fader] : knobs) {
        if (stripKnob == knob) {
            UpdateVolume(fader);
            emit controlsChanged();
            return;
        }
    }
}

void TfrmMain::volSliderChange(widgets::Fader* sender) {
    UpdateVolume(sender);
    emit controlsChanged();
}

void TfrmMain::volDoubleClick(widgets::Fader* sender) {
    // The fader reports a change only when the value really moves, so a fader at its default writes nothing.
    sender->setValue(sender->tag());
}

void TfrmMain::volMouseDown(widgets::Fader* sender, Qt::MouseButton button) {
    HoldControl(sender, button);
    Helper::BeginSliderDrag(sender, button, platform_.pointer);
}

void TfrmMain::volMouseMove(widgets::Fader* sender) {
    Helper::ConfineSliderDrag(sender, platform_.pointer);
}

void TfrmMain::volMouseUp(widgets::Fader* sender, Qt::MouseButton button) {
    Helper::EndSliderDrag(sender, button, platform_.pointer);
    ReleaseControl(button);
}

void TfrmMain::panDoubleClick(widgets::Knob* sender) {
    sender->setInactiveGlyph(sender->tag());
    UpdatePan(sender);
}

void TfrmMain::panMouseDown(widgets::Knob* sender, Qt::MouseButton button) {
    HoldControl(sender, button);
    Helper::BeginKnobDrag(sender, button, platform_.pointer);
}

void TfrmMain::panMouseMove(widgets::Knob* sender) {
    // Every movement report of a drag writes the strip again, also when the frame stayed.
    if (Helper::TrackKnobDrag(sender, platform_.pointer)) {
        UpdatePan(sender);
    }
}

void TfrmMain::panMouseUp(widgets::Knob*, Qt::MouseButton button) {
    Helper::EndKnobDrag(button, platform_.pointer);
    ReleaseControl(button);
}

void TfrmMain::ShowLevelReadout(widgets::Fader* fader) {
    levelReadout->showFor(fader, widgets::formatDecibels(Decibels(*this, fader)));
}
