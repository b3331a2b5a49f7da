#pragma once

#include "console/Helper.h"
#include "desk/Desk.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class QButtonGroup;
class QWidget;
class TfrmMain;

namespace platform {
struct Platform;
}

namespace widgets {
class DeskButton;
class Fader;
class Knob;
class Panel;
class StripLabel;
class Switch;
class TextButton;
} // namespace widgets

namespace console {

// A strip's controls; a control the strip does not have is null.
struct StripControls {
    widgets::Panel* panel = nullptr;
    widgets::StripLabel* label = nullptr;
    widgets::Knob* knob = nullptr;
    widgets::Fader* fader = nullptr;
    widgets::Switch* mute = nullptr;
    widgets::Switch* solo = nullptr;
    widgets::Switch* record = nullptr;
};

// One strip on the window, made from its row of the strip table: it makes the strip's controls and the
// feature buttons its panel carries, handles its fader's and knob's events, hands the other controls'
// events to the window's handlers, and shows its strip and features whenever the desk reports a change of
// them, whoever made it.
class StripView : public QObject {
    Q_OBJECT

public:
    // What the view needs of the window it lies in; all of it outlives the view.
    struct Window {
        TfrmMain& handlers;
        desk::Desk& desk;
        platform::Platform& platform;
        // The record switches and the mix buttons of every view, each by its record-select code: one
        // record source at a time.
        QButtonGroup& recordSources;
        QWidget* deskArea; // the area the strips lie on
    };

    StripView(const desk::StripRow& row, const Window& window);

    const StripControls& Controls() const { return controls_; }
    // The switch of the mic boost, on the view that carries it, else null.
    widgets::Switch* MicBoost() const { return micBoost_; }
    // The text button of a feature this view carries; null for any other, and for the mic boost.
    widgets::TextButton* FeatureButton(desk::Feature feature) const {
        return featureButtons_[static_cast<std::size_t>(feature)];
    }
    // The drags of the strip's knob and fader.
    const Helper::KnobDrag& KnobDrag() const { return knobDrag_; }
    const Helper::SliderDrag& FaderDrag() const { return faderDrag_; }

    // The strip's level in dB as a person reads it, e.g. "-4.5 dB"; the mic's with its boost.
    QString LevelText() const;

    // Level and pan from the controls to the desk. The fader's level is written also when the desk has
    // it already; every knob step is written, also when the frame stayed.
    void UpdateVolume();
    void UpdatePan();

    // Shows the part of the strip's state a change concerns. The controls' own events are held back
    // meanwhile, so that showing never writes.
    void Show(desk::Function function);

private:
    // The handlers of the fader's and the knob's events. A press on either holds the strip's levels against
    // the card until the release, and begins the drag.
    void volSliderChange();
    void volDoubleClick();
    void volMouseDown(Qt::MouseButton button);
    void volMouseMove();
    void volMouseUp(Qt::MouseButton button);
    void panDoubleClick();
    void panMouseDown(Qt::MouseButton button);
    void panMouseMove();
    void panMouseUp(Qt::MouseButton button);

    void ShowFeature(desk::Feature feature);
    // Shows the record switch and the mix buttons as the desk's record source stands.
    void ShowRecordSource();

    void MakeControls();
    void MakeFeatures();
    void Connect();
    void AddRecordControl(widgets::DeskButton* control, int source);
    void Hold(Qt::MouseButton button);
    void Release(Qt::MouseButton button);

    const desk::StripRow& row_;
    Window window_;
    StripControls controls_;
    widgets::Switch* micBoost_ = nullptr;
    std::array<widgets::TextButton*, desk::FeatureCount> featureButtons_{};
    Helper::KnobDrag knobDrag_;
    Helper::SliderDrag faderDrag_;
};

} // namespace console
