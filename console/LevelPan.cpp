#include "console/TfrmMain.h"
#include "desk/Controls.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"

namespace {

// The level as the codec plays it, with the mic's boost.
double Decibels(const desk::DeskState& state, desk::Strip strip) {
    const double boost = (strip == desk::Mic && state.micBoost) ? 20.0 : 0.0;
    return desk::LevelDecibels(strip, state.strips[strip].level) + boost;
}

} // namespace

void TfrmMain::UpdateVolume(widgets::Fader* fader) {
    const auto strip = StripOf(&StripControls::fader, fader);
    if (!strip) {
        return;
    }
    // The strip is written whether or not the desk had the fader's level already.
    if (fader->value() == desk_.State().strips[*strip].level) {
        desk_.WriteLevels(*strip);
    } else {
        desk_.SetLevel(*strip, fader->value());
    }
}

void TfrmMain::UpdatePan(widgets::Knob* knob) {
    if (const auto strip = StripOf(&StripControls::knob, knob)) {
        desk_.SetPan(*strip, knob->inactiveGlyph());
    }
}

void TfrmMain::volSliderChange(widgets::Fader* sender) {
    UpdateVolume(sender);
}

void TfrmMain::volDoubleClick(widgets::Fader* sender) {
    // A fader at its top already writes nothing.
    if (const auto strip = StripOf(&StripControls::fader, sender)) {
        desk_.SetLevel(*strip, desk::RowOf(*strip).maxLevel);
    }
}

void TfrmMain::volMouseDown(widgets::Fader* sender, Qt::MouseButton button) {
    if (const auto strip = StripOf(&StripControls::fader, sender)) {
        HoldControl(*strip, button);
    }
    Helper::BeginSliderDrag(drag_, button, platform_.pointer);
}

void TfrmMain::volMouseMove(widgets::Fader* sender) {
    Helper::ConfineSliderDrag(drag_, sender, platform_.pointer);
}

void TfrmMain::volMouseUp(widgets::Fader*, Qt::MouseButton button) {
    Helper::EndSliderDrag(drag_, button, platform_.pointer);
    ReleaseControl(button);
}

void TfrmMain::panDoubleClick(widgets::Knob* sender) {
    if (const auto strip = StripOf(&StripControls::knob, sender)) {
        desk_.SetPan(*strip, desk::CentreFrame);
    }
}

void TfrmMain::panMouseDown(widgets::Knob* sender, Qt::MouseButton button) {
    if (const auto strip = StripOf(&StripControls::knob, sender)) {
        HoldControl(*strip, button);
    }
    Helper::BeginKnobDrag(drag_, sender, button, platform_.pointer);
}

void TfrmMain::panMouseMove(widgets::Knob* sender) {
    // Every movement report of a drag writes the strip again, also when the frame stayed.
    if (Helper::TrackKnobDrag(drag_, sender, platform_.pointer)) {
        UpdatePan(sender);
    }
}

void TfrmMain::panMouseUp(widgets::Knob*, Qt::MouseButton button) {
    Helper::EndKnobDrag(drag_, button, platform_.pointer);
    ReleaseControl(button);
}

void TfrmMain::ShowLevelReadout(widgets::Fader* fader) {
    if (const auto strip = StripOf(&StripControls::fader, fader)) {
        levelReadout->showFor(fader, LevelText(*strip));
    }
}

QString TfrmMain::LevelText(desk::Strip strip) const {
    return widgets::formatDecibels(Decibels(desk_.State(), strip));
}
