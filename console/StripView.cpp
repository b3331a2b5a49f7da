#include "console/StripView.h"

#include "console/StripLook.h"
#include "console/TfrmMain.h"
#include "platform/gui/Platform.h"
#include "platform/gui/TextMeasure.h"
#include "widgets/Fader.h"
#include "widgets/Hint.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/Panel.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace console {

namespace {

using widgets::Fader;
using widgets::Knob;
using widgets::Panel;
using widgets::StripLabel;
using widgets::Switch;
using widgets::TextButton;

// Every strip control sits at a fixed offset from the x of its panel, at a fixed y.
constexpr int kPanelTop = 1;
constexpr int kPanelHeight = 309;

QRect RecordRect(int x) {
    return {x + 18, 11, 20, 21};
}
QRect KnobRect(int x) {
    return {x + 15, 38, 24, 28};
}
QRect FaderRect(int x) {
    return {x + 16, 106, 21, 150};
}
QRect LabelRect(int x) {
    return {x + 8, 261, 41, 12};
}
QRect MuteRect(int x) {
    return {x + 8, 275, 21, 21};
}
QRect SoloRect(int x) {
    return {x + 29, 275, 20, 21};
}

// The mic's +20 dB boost, which the mic's level readout counts in.
constexpr double MicBoostDecibels = 20.0;

// Font colours of the text buttons, as 0x00BBGGRR values.
constexpr unsigned int OffColour = 0xE8E8E8;         // light grey
constexpr unsigned int SelectedMixColour = 0x0000FF; // red
constexpr unsigned int LoopbackColour = 0x00FF00;    // lime green
constexpr unsigned int Mic1Colour = 0xE8E800;        // cyan
constexpr unsigned int Mic2Colour = 0x00E8E8;        // yellow
constexpr unsigned int ThreeDeeColour = 0x0077FF;    // orange

// Every control carries its member name, its place and its hint, which is also what a screen reader says.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& rect, const char* hint = nullptr) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    if (hint != nullptr) {
        widgets::setHint(control, QCoreApplication::translate(HintContext, hint));
    }
    return control;
}

// What an assistive tool calls a strip's control: the strip's name as it is at start and the control's
// role ("Line level", "CD mute"), so that every control of the desk has a name of its own. The role is one
// of the translatable forms below, in the desktop's language; the strip's name is the desk's own.
constexpr char kNameContext[] = "console::StripView";
constexpr const char* kPanRole = QT_TRANSLATE_NOOP("console::StripView", "%1 pan");
constexpr const char* kLevelRole = QT_TRANSLATE_NOOP("console::StripView", "%1 level");
constexpr const char* kMuteRole = QT_TRANSLATE_NOOP("console::StripView", "%1 mute");
constexpr const char* kSoloRole = QT_TRANSLATE_NOOP("console::StripView", "%1 solo");
constexpr const char* kRecordRole = QT_TRANSLATE_NOOP("console::StripView", "%1 record");
constexpr const char* kBoostRole = QT_TRANSLATE_NOOP("console::StripView", "%1 boost");
QString ControlName(desk::Strip strip, const char* role) {
    return QCoreApplication::translate(kNameContext, role).arg(QString::fromUtf8(desk::RowOf(strip).caption));
}

void ShowChecked(QAbstractButton* button, bool on) {
    const QSignalBlocker quiet(button);
    QButtonGroup* group = button->group();
    // An exclusive group keeps its checked button checked, but the desk may have no record source at all
    // (back before the first choice).
    if (!on && group != nullptr && group->checkedButton() == button) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(on);
}

// The caption and colour show the state on the desk; the checked state and the name tell it to assistive
// tools, the name saying what the button is and, where the caption does, which setting it shows.
void ShowButton(TextButton* button, const QString& caption, unsigned int bgrColour, bool checked,
                const QString& name) {
    button->setCaption(caption);
    button->setFontColor(widgets::colorFromBgr(bgrColour));
    ShowChecked(button, checked);
    button->setAccessibleName(name);
}

} // namespace

StripView::StripView(const desk::StripRow& row, const Window& window)
    : QObject(window.deskArea), row_(row), window_(window) {
    MakeControls();
    MakeFeatures();
    Connect();
}

void StripView::MakeControls() {
    const StripLook& look = LookOf(row_.strip);
    QWidget* area = window_.deskArea;
    // Every control starts out showing the desk's state at start.
    const desk::StripState& state = window_.desk.State().strips[row_.strip];
    controls_.panel =
        Place(new Panel(look.panel, area), look.names.panel, {row_.x, kPanelTop, row_.width, kPanelHeight});
    controls_.label = Place(new StripLabel(state.label, area), look.names.label, LabelRect(row_.x));
    controls_.label->setHint(state.label);
    if (row_.hasKnob) {
        controls_.knob = Place(new Knob(area), look.names.knob, KnobRect(row_.x), look.hints.knob);
        controls_.knob->setInactiveGlyph(state.frame);
        controls_.knob->setAccessibleName(ControlName(row_.strip, kPanRole));
    }
    controls_.fader = Place(new Fader(area), look.names.fader, FaderRect(row_.x), look.hints.fader);
    controls_.fader->setMaxValue(row_.maxLevel);
    controls_.fader->setValue(state.level);
    controls_.fader->setAccessibleName(ControlName(row_.strip, kLevelRole));
    controls_.fader->setValueText([this] { return LevelText(); });
    controls_.mute =
        Place(new Switch(Switch::Kind::Mute, area), look.names.mute, MuteRect(row_.x), look.hints.mute);
    controls_.mute->setAccessibleName(ControlName(row_.strip, kMuteRole));
    if (row_.hasSolo) {
        controls_.solo =
            Place(new Switch(Switch::Kind::Solo, area), look.names.solo, SoloRect(row_.x), look.hints.solo);
        controls_.solo->setAccessibleName(ControlName(row_.strip, kSoloRole));
    }
    if (row_.recordSource != desk::NoSource) {
        controls_.record = Place(new Switch(Switch::Kind::Record, area), look.names.record,
                                 RecordRect(row_.x), look.hints.record);
        controls_.record->setAccessibleName(ControlName(row_.strip, kRecordRole));
    }
}

void StripView::MakeFeatures() {
    // The feature buttons come after the strip's own controls, so they lie above them.
    for (const desk::FeatureRow& feature : desk::Features) {
        if (feature.strip != row_.strip) {
            continue;
        }
        const FeatureLook& look = LookOf(feature.feature);
        const QRect rect(feature.x, feature.y, feature.width, feature.height);
        // The mic boost is a switch; the other features are text buttons.
        if (feature.feature == desk::Feature::Boost) {
            micBoost_ = Place(new Switch(Switch::Kind::Boost, window_.deskArea), look.name, rect, look.hint);
            micBoost_->setAccessibleName(ControlName(feature.strip, kBoostRole));
        } else {
            featureButtons_[static_cast<std::size_t>(feature.feature)] =
                Place(new TextButton(QString(), window_.deskArea), look.name, rect, look.hint);
        }
        ShowFeature(feature.feature);
    }
}

void StripView::Connect() {
    // The fader and the knob are the view's own; every other control hands its events to the window's
    // handler of its family, naming its strip.
    Fader* fader = controls_.fader;
    connect(fader, &Fader::valueChanged, this, &StripView::volSliderChange);
    connect(fader, &Fader::doubleClicked, this, &StripView::volDoubleClick);
    connect(fader, &Fader::mouseDown, this, &StripView::volMouseDown);
    connect(fader, &Fader::mouseMove, this, &StripView::volMouseMove);
    connect(fader, &Fader::mouseUp, this, &StripView::volMouseUp);
    if (Knob* knob = controls_.knob) {
        connect(knob, &Knob::doubleClicked, this, &StripView::panDoubleClick);
        connect(knob, &Knob::mouseDown, this, &StripView::panMouseDown);
        connect(knob, &Knob::mouseMove, this, &StripView::panMouseMove);
        connect(knob, &Knob::mouseUp, this, &StripView::panMouseUp);
        connect(knob, &Knob::userAdjusted, this, &StripView::UpdatePan);
    }
    TfrmMain* w = &window_.handlers;
    const desk::Strip strip = row_.strip;
    // A switch's toggle is its on or off event. Emu In's mute is the record mute, with handlers of its own.
    if (row_.target == desk::RecordGainTarget) {
        connect(controls_.mute, &Switch::toggled, w, [w](bool on) { on ? w->inMuteOn() : w->inMuteOff(); });
    } else {
        connect(controls_.mute, &Switch::toggled, w,
                [w, strip](bool on) { on ? w->muteOn(strip) : w->muteOff(strip); });
    }
    if (Switch* solo = controls_.solo) {
        connect(solo, &Switch::toggled, w,
                [w, strip](bool on) { on ? w->soloOn(strip) : w->soloOff(strip); });
    }
    if (Switch* record = controls_.record) {
        AddRecordControl(record, row_.recordSource);
    }
    connect(controls_.label, &StripLabel::doubleClicked, w, [w, strip] { w->textEditDblClick(strip); });

    if (micBoost_ != nullptr) {
        connect(micBoost_, &Switch::toggled, w, [w](bool on) { on ? w->micBoostOn() : w->micBoostOff(); });
    }
    for (const desk::FeatureRow& feature : desk::Features) {
        TextButton* button = FeatureButton(feature.feature);
        if (button == nullptr) {
            continue;
        }
        switch (feature.feature) {
        case desk::Feature::Loopback:
            connect(button, &TextButton::clicked, w, &TfrmMain::loopbackClick);
            break;
        case desk::Feature::MicSelect:
            connect(button, &TextButton::clicked, w, &TfrmMain::micSelectClick);
            break;
        case desk::Feature::ThreeDee:
            connect(button, &TextButton::clicked, w, &TfrmMain::threeDeeClick);
            break;
        case desk::Feature::StereoMix:
        case desk::Feature::MonoMix:
            AddRecordControl(button, feature.recordSource);
            break;
        case desk::Feature::Boost:
            break;
        }
    }

    // The view shows every change of its strip and of the features it carries, whoever made it.
    connect(&window_.desk, &desk::Desk::stripChanged, this,
            [this](desk::Strip changed, desk::Function function) {
                if (changed == row_.strip) {
                    Show(function);
                }
            });
    connect(&window_.desk, &desk::Desk::featureChanged, this, [this](desk::Feature feature) {
        if (desk::RowOf(feature).strip == row_.strip) {
            ShowFeature(feature);
        }
    });
}

void StripView::AddRecordControl(widgets::DeskButton* control, int source) {
    // A left press (or Space, or the bus's press) reaches the window through the group; a press of
    // another mouse button selects as well.
    window_.recordSources.addButton(control, source);
    TfrmMain* w = &window_.handlers;
    connect(control, &widgets::DeskButton::mouseDown, w, [w, source](Qt::MouseButton button) {
        if (button != Qt::LeftButton) {
            w->recordMouseDown(source);
        }
    });
}

QString StripView::LevelText() const {
    // The level as the codec plays it, with the mic's boost.
    const desk::DeskState& state = window_.desk.State();
    const double boost = (row_.strip == desk::Mic && state.micBoost) ? MicBoostDecibels : 0.0;
    return widgets::formatDecibels(row_.Decibels(state.strips[row_.strip].level) + boost);
}

void StripView::UpdateVolume() {
    desk::Desk& desk = window_.desk;
    const int level = controls_.fader->value();
    // The strip is written whether or not the desk had the fader's level already.
    if (level == desk.State().strips[row_.strip].level) {
        desk.WriteLevels(row_.strip);
    } else {
        desk.SetLevel(row_.strip, level);
    }
}

void StripView::UpdatePan() {
    window_.desk.SetPan(row_.strip, controls_.knob->inactiveGlyph());
}

void StripView::volSliderChange() {
    UpdateVolume();
}

void StripView::volDoubleClick() {
    // A fader at its top already writes nothing.
    window_.desk.SetLevel(row_.strip, row_.maxLevel);
}

void StripView::volMouseDown(Qt::MouseButton button) {
    Hold(button);
    Helper::BeginSliderDrag(faderDrag_, button, window_.platform.pointer);
}

void StripView::volMouseMove() {
    Helper::ConfineSliderDrag(faderDrag_, controls_.fader, window_.platform.pointer);
}

void StripView::volMouseUp(Qt::MouseButton button) {
    Helper::EndSliderDrag(faderDrag_, button, window_.platform.pointer);
    Release(button);
}

void StripView::panDoubleClick() {
    window_.desk.SetPan(row_.strip, desk::CentreFrame);
}

void StripView::panMouseDown(Qt::MouseButton button) {
    Hold(button);
    Helper::BeginKnobDrag(knobDrag_, controls_.knob, button, window_.platform.pointer);
}

void StripView::panMouseMove() {
    // Every movement report of a drag writes the strip again, also when the frame stayed.
    if (Helper::TrackKnobDrag(knobDrag_, controls_.knob, window_.platform.pointer)) {
        UpdatePan();
    }
}

void StripView::panMouseUp(Qt::MouseButton button) {
    Helper::EndKnobDrag(knobDrag_, button, window_.platform.pointer);
    Release(button);
}

void StripView::Hold(Qt::MouseButton button) {
    // A change from the card does not move a fader or knob under the pointer.
    if (button == Qt::LeftButton) {
        window_.desk.HoldLevels(row_.strip);
    }
}

void StripView::Release(Qt::MouseButton button) {
    if (button == Qt::LeftButton) {
        window_.desk.ReleaseLevels();
    }
}

void StripView::Show(desk::Function function) {
    const desk::StripState& state = window_.desk.State().strips[row_.strip];
    switch (function) {
    case desk::Function::Volume: {
        const QSignalBlocker quiet(controls_.fader);
        controls_.fader->setValue(state.level);
        break;
    }
    case desk::Function::Pan:
        controls_.knob->setInactiveGlyph(state.frame);
        break;
    case desk::Function::Mute:
        ShowChecked(controls_.mute, state.mute);
        break;
    case desk::Function::Solo:
        ShowChecked(controls_.solo, state.solo);
        break;
    case desk::Function::Record:
        ShowRecordSource();
        break;
    case desk::Function::Label: {
        StripLabel* label = controls_.label;
        label->setCaption(state.label);
        label->setHint(state.label);
        // A name wider than the plate keeps its beginning visible; the hint carries the whole of it.
        const bool tooWide =
            window_.platform.textMeasure.TextWidth(label->font(), state.label) > label->width();
        label->setAlignment(tooWide ? Qt::AlignLeft : Qt::AlignHCenter);
        break;
    }
    }
}

void StripView::ShowRecordSource() {
    if (controls_.record != nullptr) {
        ShowChecked(controls_.record, window_.desk.State().Records(row_.strip));
    }
    for (const desk::FeatureRow& feature : desk::Features) {
        if (feature.strip == row_.strip && feature.recordSource != desk::NoSource) {
            ShowFeature(feature.feature);
        }
    }
}

void StripView::ShowFeature(desk::Feature feature) {
    static const std::array<QString, desk::ThreeDeeModes> threeDeeCaptions{
        QStringLiteral("3D Off"), QStringLiteral("3D Low"), QStringLiteral("3D Mid"),
        QStringLiteral("3D Hi")};
    // Translated as they are shown, never once for the program's life.
    static constexpr std::array<const char*, desk::ThreeDeeModes> threeDeeNames{
        QT_TR_NOOP("3D mode: Off"), QT_TR_NOOP("3D mode: Low"), QT_TR_NOOP("3D mode: Mid"),
        QT_TR_NOOP("3D mode: Hi")};
    const desk::DeskState& state = window_.desk.State();
    TextButton* button = FeatureButton(feature);
    switch (feature) {
    case desk::Feature::Boost:
        ShowChecked(micBoost_, state.micBoost);
        break;
    case desk::Feature::MicSelect:
        ShowButton(button, state.mic2 ? QStringLiteral("MIC 2") : QStringLiteral("MIC 1"),
                   state.mic2 ? Mic2Colour : Mic1Colour, state.mic2,
                   state.mic2 ? tr("Mic input: MIC 2") : tr("Mic input: MIC 1"));
        break;
    case desk::Feature::Loopback:
        ShowButton(button, QStringLiteral("In-2-Out"), state.loopback ? LoopbackColour : OffColour,
                   state.loopback, tr("Emu In to Emu Out loopback"));
        break;
    case desk::Feature::StereoMix:
    case desk::Feature::MonoMix: {
        const bool selected = state.recordSource == desk::RowOf(feature).recordSource;
        const bool stereo = feature == desk::Feature::StereoMix;
        ShowButton(button, stereo ? QStringLiteral("ST") : QStringLiteral("MO"),
                   selected ? SelectedMixColour : OffColour, selected,
                   stereo ? tr("Stereo mix record") : tr("Mono mix record"));
        break;
    }
    case desk::Feature::ThreeDee: {
        const auto mode = static_cast<std::size_t>(state.threeDee);
        ShowButton(button, threeDeeCaptions[mode], state.threeDee == 0 ? OffColour : ThreeDeeColour,
                   state.threeDee != 0, tr(threeDeeNames[mode]));
        break;
    }
    }
}

} // namespace console
