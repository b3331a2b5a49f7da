/*
 * Copies one aspect of a strip, chosen by the function argument, from the desk's state into the
 * widget that displays it. The switches and the fader are updated with their signals blocked, so
 * that showing a value does not set off the handlers for a user's change.
 */
#include "console/TfrmMain.h"
#include "platform/gui/TextMeasure.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"

#include <QSignalBlocker>

namespace {

void ShowSwitch(widgets::Switch* sw, bool on) {
    const QSignalBlocker quiet(sw);
    sw->setStateOn(on);
}

} // namespace

void TfrmMain::ShowStrip(desk::Strip strip, desk::Function function) {
    const StripControls& controls = strips_[strip];
    const desk::StripState& state = desk_.State().strips[strip];
    switch (function) {
    case desk::Function::Volume: {
        // The braces end the blocker's life with this case, after which the fader can signal
        // again.
        const QSignalBlocker quiet(controls.fader);
        controls.fader->setValue(state.level);
        break;
    }
    case desk::Function::Pan:
        controls.knob->setInactiveGlyph(state.frame);
        break;
    case desk::Function::Mute:
        ShowSwitch(controls.mute, state.mute);
        break;
    case desk::Function::Solo:
        ShowSwitch(controls.solo, state.solo);
        break;
    case desk::Function::Record:
        ShowRecordSource();
        break;
    case desk::Function::Label: {
        controls.label->setCaption(state.label);
        controls.label->setHint(state.label);
        // A name wider than the plate keeps its beginning visible; the hint carries the whole of it.
        const bool tooWide =
            platform_.textMeasure.TextWidth(controls.label->font(), state.label) > controls.label->width();
        // On a plate 41 wide, a text of 60 goes left, while one of exactly 41 is still centred.
        controls.label->setAlignment(tooWide ? Qt::AlignLeft : Qt::AlignHCenter);
        break;
    }
    }
}
