#include "console/TfrmMain.h"

#include "console/CardMenu.h"
#include "console/EditMenu.h"
#include "console/SnapshotsMenu.h"
#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "platform/SettingsFile.h"
#include "shell/FormPlacement.h"
#include "shell/ProgramTitle.h"
#include "widgets/DeskFont.h"
#include "widgets/Fader.h"
#include "widgets/Hint.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/Panel.h"
#include "widgets/ProgramIcon.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <vector>

namespace {

using widgets::Fader;
using widgets::Knob;
using widgets::Panel;
using widgets::StripLabel;
using widgets::Switch;
using widgets::TextButton;

// The desk as designed is 476 x 350 client pixels; every strip control sits at a fixed offset from the x of
// its panel, at a fixed y.
constexpr int kDeskWidth = 476;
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

// Every control carries its member name, its place and its hint, which is also what a screen reader says.
template <typename Control>
Control* Place(Control* control, const char* name, const QRect& rect, const char* hint = nullptr) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    if (hint != nullptr) {
        widgets::setHint(control, QCoreApplication::translate(desk::HintContext, hint));
    }
    return control;
}

// What an assistive tool calls a strip's control: the strip's name as it is at start and the control's
// role ("Line level", "CD mute"), so that every control of the desk has a name of its own.
QString ControlName(desk::Strip strip, const char* role) {
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(desk::RowOf(strip).caption), QLatin1String(role));
}

Panel::Kind PanelKind(desk::StripLook look) {
    switch (look) {
    case desk::StripLook::Mic:
        return Panel::Kind::Mic;
    case desk::StripLook::Output:
        return Panel::Kind::Output;
    case desk::StripLook::Input:
        break;
    }
    return Panel::Kind::Full;
}

} // namespace

TfrmMain::TfrmMain(platform::Platform& platform, StartFlags flags, QWidget* parent)
    : QMainWindow(parent), platform_(platform), startFlags_(flags) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(shell::ProgramTitle());
    setWindowIcon(widgets::ProgramIcon());
    setFont(widgets::DeskFont(widgets::WindowFontPixels));
    // A fixed desk: it can be minimised and closed, never maximised or resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    BuildLayout();
    console::DeskView& view = *this;
    session_ = std::make_unique<console::DeskSession>(codec_, desk_, history_, view, platform_, startFlags_,
                                                      shell::DeskTray::Desk{this, strips_[desk::Master].fader,
                                                                            strips_[desk::Master].mute,
                                                                            [this] { trayIconDblClick(); }});
    BuildMenu();

    frmPlacement = new FormPlacement(this, QString::fromLatin1(platform::settings::kWindowPlacement));
    frmPlacement->setObjectName(QStringLiteral("frmPlacement"));

    ConnectHandlers();
    new console::EditMenu(*this, history_, File1);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildLayout() {
    auto* desk = new QWidget(this);
    desk->setObjectName(QStringLiteral("desk"));
    desk->setFixedWidth(kDeskWidth);
    setCentralWidget(desk);

    // Panels overlap at their edges; each one drawn lies over the one before.
    for (const desk::Strip strip : desk::DrawOrder) {
        const desk::StripRow& row = desk::RowOf(strip);
        strips_[strip].panel = Place(new Panel(PanelKind(row.look), desk), row.names.panel,
                                     {row.x, kPanelTop, row.width, kPanelHeight});
    }

    // The strips' own controls, created after the panels so they lie above them, each strip's feature
    // buttons after its other controls. Every control starts out showing the desk's state at start.
    for (const desk::StripRow& row : desk::Strips) {
        StripControls& controls = strips_[row.strip];
        const desk::StripState& state = desk_.State().strips[row.strip];
        controls.label = Place(new StripLabel(state.label, desk), row.names.label, LabelRect(row.x));
        controls.label->setHint(state.label);
        if (row.hasKnob) {
            controls.knob = Place(new Knob(desk), row.names.knob, KnobRect(row.x), row.hints.knob);
            controls.knob->setInactiveGlyph(state.frame);
            controls.knob->setAccessibleName(ControlName(row.strip, "pan"));
        }
        controls.fader = Place(new Fader(desk), row.names.fader, FaderRect(row.x), row.hints.fader);
        controls.fader->setMaxValue(row.maxLevel);
        controls.fader->setValue(state.level);
        controls.fader->setAccessibleName(ControlName(row.strip, "level"));
        controls.fader->setValueText([this, strip = row.strip] { return LevelText(strip); });
        controls.mute =
            Place(new Switch(Switch::Kind::Mute, desk), row.names.mute, MuteRect(row.x), row.hints.mute);
        controls.mute->setAccessibleName(ControlName(row.strip, "mute"));
        if (row.hasSolo) {
            controls.solo =
                Place(new Switch(Switch::Kind::Solo, desk), row.names.solo, SoloRect(row.x), row.hints.solo);
            controls.solo->setAccessibleName(ControlName(row.strip, "solo"));
        }
        if (row.recordSource != desk::NoSource) {
            controls.record = Place(new Switch(Switch::Kind::Record, desk), row.names.record,
                                    RecordRect(row.x), row.hints.record);
            controls.record->setAccessibleName(ControlName(row.strip, "record"));
        }
        for (const desk::FeatureRow& feature : desk::Features) {
            if (feature.strip != row.strip) {
                continue;
            }
            const QRect rect(feature.x, feature.y, feature.width, feature.height);
            // The mic boost is a switch; the other features are text buttons.
            if (feature.feature == desk::Feature::Boost) {
                micBoost = Place(new Switch(Switch::Kind::Boost, desk), feature.name, rect, feature.hint);
                micBoost->setAccessibleName(ControlName(feature.strip, "boost"));
            } else {
                featureButtons_[static_cast<std::size_t>(feature.feature)] =
                    Place(new TextButton(QString(), desk), feature.name, rect, feature.hint);
                ShowFeature(feature.feature);
            }
        }
    }

    // The rename box waits below the strips, out of view, until a label is double-clicked.
    nameEdit = Place(new widgets::NameEdit(desk), "nameEdit", {232, 317, 41, 12});
    nameEdit->setText(QStringLiteral("nameEdit"));
    nameEdit->setAccessibleName(QStringLiteral("Strip name"));
    nameEdit->hide();

    levelReadout = new widgets::LevelReadout(desk);
    levelReadout->setObjectName(QStringLiteral("levelReadout"));
    levelReadout->hide();

    // Tab visits the strips in the order their panels are drawn, Line Out last, then the rename box.
    std::vector<QWidget*> focusChain;
    for (const desk::Strip strip : desk::DrawOrder) {
        const StripControls& controls = strips_[strip];
        for (QWidget* control :
             {static_cast<QWidget*>(controls.fader), static_cast<QWidget*>(controls.mute),
              static_cast<QWidget*>(controls.solo), static_cast<QWidget*>(controls.record)}) {
            if (control != nullptr) {
                focusChain.push_back(control);
            }
        }
        if (strip == desk::RowOf(desk::Feature::Boost).strip) {
            focusChain.push_back(micBoost);
        }
    }
    focusChain.push_back(nameEdit);
    for (std::size_t i = 1; i < focusChain.size(); ++i) {
        setTabOrder(focusChain[i - 1], focusChain[i]);
    }
}

void TfrmMain::BuildMenu() {
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    File1 = menuBar()->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    LoadDefaults1 = addItem(File1, "LoadDefaults1", tr("Load &Default Snapshot"));
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    OpenSnapshot1 = addItem(File1, "OpenSnapshot1", tr("&Open Snapshot..."));
    SaveSnapshot1 = addItem(File1, "SaveSnapshot1", tr("&Save Snapshot"));
    SaveSnapShotAs1 = addItem(File1, "SaveSnapShotAs1", tr("Save Snapshot &As..."));
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = addItem(File1, "Exit1", tr("E&xit"));

    Hellp1 = menuBar()->addMenu(tr("&Help"));
    Hellp1->setObjectName(QStringLiteral("Hellp1"));
    AboutOrvalo1 = addItem(Hellp1, "AboutOrvalo1", tr("&About Orvalo..."));
    auto* card = new QMenu(tr("&Card"), menuBar());
    menuBar()->insertMenu(Hellp1->menuAction(), card);
    new console::CardMenu(*this, platform_, card);
    snapshotsMenu = new console::SnapshotsMenu(*this, Hellp1->menuAction());
}

void TfrmMain::ConnectHandlers() {
    // One handler serves each family of controls; every connection hands it the control as its sender.
    for (const desk::StripRow& row : desk::Strips) {
        ConnectStrip(row.strip);
    }
    connect(micBoost, &Switch::switchedOn, this, &TfrmMain::micBoostOn);
    connect(micBoost, &Switch::switchedOff, this, &TfrmMain::micBoostOff);
    connect(FeatureButton(desk::Feature::Loopback), &TextButton::clicked, this, &TfrmMain::loopbackClick);
    connect(FeatureButton(desk::Feature::MicSelect), &TextButton::clicked, this, &TfrmMain::micSelectClick);
    connect(FeatureButton(desk::Feature::ThreeDee), &TextButton::clicked, this, &TfrmMain::threeDeeClick);
    for (const desk::Feature mix : {desk::Feature::StereoMix, desk::Feature::MonoMix}) {
        TextButton* button = FeatureButton(mix);
        connect(button, &TextButton::mouseDown, this, [this, button] { recordMouseDown(button); });
    }
    connect(nameEdit, &widgets::NameEdit::keyPressed, this, &TfrmMain::nameEditKeyPress);
    connect(nameEdit, &widgets::NameEdit::left, this, &TfrmMain::nameEditExit);

    // The controls show every change of the desk, whoever made it.
    connect(&desk_, &desk::Desk::stripChanged, this, [this](desk::Strip strip, desk::Function function) {
        ShowStrip(strip, function);
        emit deskChanged();
    });
    connect(&desk_, &desk::Desk::featureChanged, this, [this](desk::Feature feature) {
        ShowFeature(feature);
        emit deskChanged();
    });

    connect(LoadDefaults1, &QAction::triggered, this, &TfrmMain::loadDefaultSnapshot);
    connect(OpenSnapshot1, &QAction::triggered, this, &TfrmMain::openSnapshot);
    connect(SaveSnapshot1, &QAction::triggered, this, &TfrmMain::saveSnapshot);
    connect(SaveSnapShotAs1, &QAction::triggered, this, &TfrmMain::saveSnapshotAs);
    connect(Exit1, &QAction::triggered, this, &TfrmMain::exitDesk);
    connect(AboutOrvalo1, &QAction::triggered, this, &TfrmMain::aboutOrvalo);

    connect(session_->HideTimer(), &QTimer::timeout, this, &TfrmMain::hideTimerTimer);
    // The title marks a desk that has left the current snapshot; a load or save clears the mark. Without a
    // current snapshot the title has no place for it.
    connect(this, &TfrmMain::deskChanged, this, [this] {
        if (!session_->SnapshotFileName().isEmpty()) {
            setWindowModified(true);
        }
    });
}

void TfrmMain::ConnectStrip(desk::Strip strip) {
    const StripControls& controls = strips_[strip];
    Fader* fader = controls.fader;
    connect(fader, &Fader::changed, this, [this, fader] { volSliderChange(fader); });
    connect(fader, &Fader::userAdjusted, this, [this, fader] { ShowLevelReadout(fader); });
    connect(fader, &Fader::doubleClicked, this, [this, fader] { volDoubleClick(fader); });
    connect(fader, &Fader::mouseDown, this, [this, fader](Qt::MouseButton b) { volMouseDown(fader, b); });
    connect(fader, &Fader::mouseMove, this, [this, fader] { volMouseMove(fader); });
    connect(fader, &Fader::mouseUp, this, [this, fader](Qt::MouseButton b) { volMouseUp(fader, b); });
    if (Knob* knob = controls.knob) {
        connect(knob, &Knob::doubleClicked, this, [this, knob] { panDoubleClick(knob); });
        connect(knob, &Knob::mouseDown, this, [this, knob](Qt::MouseButton b) { panMouseDown(knob, b); });
        connect(knob, &Knob::mouseMove, this, [this, knob] { panMouseMove(knob); });
        connect(knob, &Knob::mouseUp, this, [this, knob](Qt::MouseButton b) { panMouseUp(knob, b); });
        connect(knob, &Knob::turned, this, [this, knob] { UpdatePan(knob); });
    }
    Switch* mute = controls.mute;
    // Emu In's mute is the record mute, with handlers of its own.
    if (desk::RowOf(strip).target == desk::RecordGainTarget) {
        connect(mute, &Switch::switchedOn, this, &TfrmMain::inMuteOn);
        connect(mute, &Switch::switchedOff, this, &TfrmMain::inMuteOff);
    } else {
        connect(mute, &Switch::switchedOn, this, [this, mute] { muteOn(mute); });
        connect(mute, &Switch::switchedOff, this, [this, mute] { muteOff(mute); });
    }
    if (Switch* solo = controls.solo) {
        connect(solo, &Switch::switchedOn, this, [this, solo] { soloOn(solo); });
        connect(solo, &Switch::switchedOff, this, [this, solo] { soloOff(solo); });
    }
    if (Switch* record = controls.record) {
        connect(record, &Switch::switchedOn, this, [this, record] { recordKeyToggle(record); });
        connect(record, &Switch::switchedOff, this, [this, record] { recordKeyToggle(record); });
        connect(record, &Switch::mouseDown, this, [this, record] { recordMouseDown(record); });
    }
    StripLabel* label = controls.label;
    connect(label, &StripLabel::doubleClicked, this, [this, label] { textEditDblClick(label); });
}
