/*
 * Turns the desk's control table into entries a control surface can scale, read and set, and finds
 * the widget for a control on a strip's view. Reading takes the desk's state at the time of the
 * call; setting goes through the session as a move by hand. Pan is converted both ways, so its
 * values match the frame range given with it.
 */
#include "console/SurfaceControls.h"

#include "console/DeskSession.h"
#include "console/StripView.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

namespace console {

namespace {

using midi::ControlKind;

// The second value is the top of the range. For a pan it is one below FrameCount, as frames start
// at 0: 101 frames would give 100. A mode leaves the switch and becomes Steps.
midi::ControlInfo InfoOf(const desk::Control& control) {
    switch (control.units) {
    case desk::Units::Step:
        return {ControlKind::Level, control.high};
    case desk::Units::Pan:
        return {ControlKind::Pan, desk::FrameCount - 1};
    case desk::Units::Switch:
        return {ControlKind::Switch, 1};
    case desk::Units::Mode:
        break;
    }
    return {ControlKind::Steps, control.high};
}

} // namespace

std::vector<SurfaceControl> SurfaceControls(DeskSession& session,
                                            const std::function<QWidget*(const desk::Control&)>& widgetOf) {
    std::vector<SurfaceControl> controls;
    for (const desk::Control& control : desk::Controls()) {
        // The closures keep this pointer and a reference to the session after the loop, so the
        // table and the session must outlive the returned entries.
        const desk::Control* c = &control;
        // A surface turns a knob by its frames, the desk's table counts its pan.
        const bool pan = control.units == desk::Units::Pan;
        controls.push_back(
            {.key = control.key.toStdString(),
             .info = InfoOf(control),
             .widget = widgetOf(control),
             .value =
                 [&session, c, pan] {
                     const int value = c->Value(session.Desk().State());
                     return pan ? desk::FrameOfPan(value) : value;
                 },
             .set = [&session, c, pan](
                        int value) { session.SetControlByHand(*c, pan ? desk::PanOfFrame(value) : value); }});
    }
    return controls;
}

QWidget* ControlWidget(const StripView& view, const desk::Control& control) {
    const StripControls& widgets = view.Controls();
    switch (control.role) {
    case desk::Role::Volume:
        return widgets.fader;
    case desk::Role::Pan:
        return widgets.knob;
    case desk::Role::Mute:
        return widgets.mute;
    case desk::Role::Solo:
        return widgets.solo;
    case desk::Role::Record:
        return widgets.record;
    case desk::Role::Feature:
        break;
    }
    // FeatureButton gives null for the boost, so its switch must be picked out first.
    if (control.feature == desk::Feature::Boost) {
        return view.MicBoost();
    }
    return view.FeatureButton(control.feature);
}

} // namespace console
