#include "console/TfrmMain.h"

#include "console/SurfaceLearn.h"
#include "console/SurfaceLink.h"
#include "snapshot/FormPlacement.h"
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
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <initializer_list>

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
constexpr int kNarrowPanel = 57;
constexpr int kWidePanel = 71;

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
Control* Place(Control* control, const char* name, const QRect& rect, const QString& hint = QString()) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    if (!hint.isEmpty()) {
        widgets::setHint(control, hint);
    }
    return control;
}

Panel* MakePanel(QWidget* desk, Panel::Kind kind, const char* name, int x, int width) {
    return Place(new Panel(kind, desk), name, {x, kPanelTop, width, kPanelHeight});
}

StripLabel* MakeLabel(QWidget* desk, const char* name, int x, const QString& caption) {
    auto* label = Place(new StripLabel(caption, desk), name, LabelRect(x));
    label->setHint(caption);
    return label;
}

// A knob starts centred, and its Tag keeps the centre for the double-click reset.
Knob* MakeKnob(QWidget* desk, const char* name, int x, const QString& hint) {
    constexpr int kCentreFrame = 15;
    auto* knob = Place(new Knob(desk), name, KnobRect(x), hint);
    knob->setInactiveGlyph(kCentreFrame);
    knob->setTag(kCentreFrame);
    return knob;
}

// A fader starts at its maximum, and its Tag keeps that level for the double-click reset.
Fader* MakeFader(QWidget* desk, const char* name, int x, const QString& hint, int maxValue) {
    auto* fader = Place(new Fader(desk), name, FaderRect(x), hint);
    fader->setMaxValue(maxValue);
    fader->setValue(maxValue);
    fader->setTag(maxValue);
    return fader;
}

Switch* MakeSwitch(QWidget* desk, Switch::Kind kind, const char* name, const QRect& rect,
                   const QString& hint) {
    return Place(new Switch(kind, desk), name, rect, hint);
}

TextButton* MakeTextButton(QWidget* desk, const char* name, const QRect& rect, const QString& caption,
                           const QString& hint, unsigned int bgrColour) {
    auto* button = Place(new TextButton(caption, desk), name, rect, hint);
    button->setFontColor(widgets::colorFromBgr(bgrColour));
    return button;
}

constexpr unsigned int kCyan = 0xE8E800;
constexpr unsigned int kLightGrey = 0xE8E8E8;

} // namespace

TfrmMain::TfrmMain(platform::Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvalo v1.1"));
    setWindowIcon(widgets::ProgramIcon());
    setFont(widgets::DeskFont(widgets::WindowFontPixels));
    // A fixed desk: it can be minimised and closed, never maximised or resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    BuildLayout();
    BuildMenu();

    hideTimer = new QTimer(this);
    hideTimer->setObjectName(QStringLiteral("hideTimer"));
    hideTimer->setSingleShot(true);
    hideTimer->setInterval(1000);

    // The icon is in the notification area from the window's creation to its destruction, shown or hidden;
    // a notification area that appears later still receives it. The offscreen platform has none at all.
    trayIcon = new QSystemTrayIcon(windowIcon(), this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setToolTip(QStringLiteral("Orvalo"));
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        trayIcon->show();
    }

    frmPlacement = new FormPlacement(this, QStringLiteral("WindowPlacement"));
    frmPlacement->setObjectName(QStringLiteral("frmPlacement"));

    ConnectHandlers();

    IniFileName.clear();
    SnapshotFileName.clear();
    WorkingDir.clear();

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildLayout() {
    auto* desk = new QWidget(this);
    desk->setObjectName(QStringLiteral("desk"));
    desk->setFixedWidth(kDeskWidth);
    setCentralWidget(desk);

    // Panels overlap at their edges; each one drawn lies over the one before, in this order.
    LineConsole = MakePanel(desk, Panel::Kind::Full, "LineConsole", 0, kNarrowPanel);
    pcmConsole = MakePanel(desk, Panel::Kind::Full, "pcmConsole", 280, kWidePanel);
    cdConsole = MakePanel(desk, Panel::Kind::Full, "cdConsole", 56, kNarrowPanel);
    auxConsole = MakePanel(desk, Panel::Kind::Full, "auxConsole", 112, kNarrowPanel);
    videoConsole = MakePanel(desk, Panel::Kind::Full, "videoConsole", 168, kNarrowPanel);
    micConsole = MakePanel(desk, Panel::Kind::Mic, "micConsole", 224, kNarrowPanel);
    inputConsole = MakePanel(desk, Panel::Kind::Output, "inputConsole", 346, kWidePanel);
    masterConsole = MakePanel(desk, Panel::Kind::Output, "masterConsole", 410, kWidePanel);

    // The strips' own controls, created after the panels so they lie above them.
    LineName = MakeLabel(desk, "LineName", 0, QStringLiteral("Line"));
    linePan = MakeKnob(desk, "linePan", 0, QStringLiteral("Line Pan"));
    LineSlider = MakeFader(desk, "LineSlider", 0, QStringLiteral("Line Volume"), 31);
    lineMute =
        MakeSwitch(desk, Switch::Kind::Mute, "lineMute", MuteRect(0), QStringLiteral("Mute Line Input"));
    lineSolo =
        MakeSwitch(desk, Switch::Kind::Solo, "lineSolo", SoloRect(0), QStringLiteral("Solo Line Input"));
    lineRecord = MakeSwitch(desk, Switch::Kind::Record, "lineRecord", RecordRect(0),
                            QStringLiteral("Set Line Record"));

    cdLabel = MakeLabel(desk, "cdLabel", 56, QStringLiteral("CD"));
    cdPan = MakeKnob(desk, "cdPan", 56, QStringLiteral("CD Pan"));
    cdSlider = MakeFader(desk, "cdSlider", 56, QStringLiteral("CD Volume"), 31);
    cdMute = MakeSwitch(desk, Switch::Kind::Mute, "cdMute", MuteRect(56), QStringLiteral("Mute CD Input"));
    cdSolo = MakeSwitch(desk, Switch::Kind::Solo, "cdSolo", SoloRect(56), QStringLiteral("Solo CD Input"));
    cdRecord =
        MakeSwitch(desk, Switch::Kind::Record, "cdRecord", RecordRect(56), QStringLiteral("Set CD Record"));

    auxLabel = MakeLabel(desk, "auxLabel", 112, QStringLiteral("Aux"));
    auxPan = MakeKnob(desk, "auxPan", 112, QStringLiteral("Aux Pan"));
    auxSlider = MakeFader(desk, "auxSlider", 112, QStringLiteral("Aux Volume"), 31);
    auxMute =
        MakeSwitch(desk, Switch::Kind::Mute, "auxMute", MuteRect(112), QStringLiteral("Mute Aux Input"));
    auxSolo =
        MakeSwitch(desk, Switch::Kind::Solo, "auxSolo", SoloRect(112), QStringLiteral("Solo Aux Input"));
    auxRecord = MakeSwitch(desk, Switch::Kind::Record, "auxRecord", RecordRect(112),
                           QStringLiteral("Set Aux Record"));

    videoLabel = MakeLabel(desk, "videoLabel", 168, QStringLiteral("Video"));
    videoPan = MakeKnob(desk, "videoPan", 168, QStringLiteral("Video Pan"));
    videoSlider = MakeFader(desk, "videoSlider", 168, QStringLiteral("Video Volume"), 31);
    videoMute =
        MakeSwitch(desk, Switch::Kind::Mute, "videoMute", MuteRect(168), QStringLiteral("Mute Video Input"));
    videoSolo =
        MakeSwitch(desk, Switch::Kind::Solo, "videoSolo", SoloRect(168), QStringLiteral("Solo Video Input"));
    videoRecord = MakeSwitch(desk, Switch::Kind::Record, "videoRecord", RecordRect(168),
                             QStringLiteral("Set Video Record"));

    // Mic has no knob: its input select and boost stand where the other strips have theirs.
    micLabel = MakeLabel(desk, "micLabel", 224, QStringLiteral("Mic"));
    micSlider = MakeFader(desk, "micSlider", 224, QStringLiteral("Mic Volume"), 31);
    micMute =
        MakeSwitch(desk, Switch::Kind::Mute, "micMute", MuteRect(224), QStringLiteral("Mute Mic Input"));
    micSolo =
        MakeSwitch(desk, Switch::Kind::Solo, "micSolo", SoloRect(224), QStringLiteral("Solo Mic Input"));
    micRecord = MakeSwitch(desk, Switch::Kind::Record, "micRecord", RecordRect(224),
                           QStringLiteral("Set MIC Record"));
    micSelect = MakeTextButton(desk, "micSelect", {232, 40, 41, 13}, QStringLiteral("MIC 1"),
                               QStringLiteral("Set MIC Input"), kCyan);
    micBoost = MakeSwitch(desk, Switch::Kind::Boost, "micBoost", {242, 67, 20, 21},
                          QStringLiteral("Set Mic +20db Boost"));

    pcmLabel = MakeLabel(desk, "pcmLabel", 280, QStringLiteral("Emu Out"));
    pcmPan = MakeKnob(desk, "pcmPan", 280, QStringLiteral("Emu Out Pan"));
    pcmSlider = MakeFader(desk, "pcmSlider", 280, QStringLiteral("Emu Out Volume"), 31);
    pcmMute =
        MakeSwitch(desk, Switch::Kind::Mute, "pcmMute", MuteRect(280), QStringLiteral("Mute Emu PCM Output"));
    pcmSolo =
        MakeSwitch(desk, Switch::Kind::Solo, "pcmSolo", SoloRect(280), QStringLiteral("Solo Emu PCM Output"));
    loopback = MakeTextButton(desk, "loopback", {288, 16, 39, 13}, QStringLiteral("In-2-Out"),
                              QStringLiteral("Set Emu In to Emu Out loopback mode"), kLightGrey);

    // Emu In drives the record gain, which has 16 steps.
    inputLabel = MakeLabel(desk, "inputLabel", 346, QStringLiteral("Emu In"));
    inputPan = MakeKnob(desk, "inputPan", 346, QStringLiteral("Emu In Pan"));
    inputSlider = MakeFader(desk, "inputSlider", 346, QStringLiteral("Emu In Volume"), 15);
    inputMute =
        MakeSwitch(desk, Switch::Kind::Mute, "inputMute", MuteRect(346), QStringLiteral("Mute Emu Input"));
    stereoRecord = MakeTextButton(desk, "stereoRecord", {354, 16, 20, 13}, QStringLiteral("ST"),
                                  QStringLiteral("Set Stereo Mix Record"), kLightGrey);
    monoRecord = MakeTextButton(desk, "monoRecord", {376, 16, 20, 13}, QStringLiteral("MO"),
                                QStringLiteral("Set Mono Mix Record"), kLightGrey);

    masterLabel = MakeLabel(desk, "masterLabel", 410, QStringLiteral("Line Out"));
    masterPan = MakeKnob(desk, "masterPan", 410, QStringLiteral("Master Pan"));
    masterSlider = MakeFader(desk, "masterSlider", 410, QStringLiteral("Master Volume"), 31);
    masterMute = MakeSwitch(desk, Switch::Kind::Mute, "masterMute", MuteRect(410),
                            QStringLiteral("Mute Master Line Out"));
    threeDee = MakeTextButton(desk, "threeDee", {418, 16, 39, 13}, QStringLiteral("3D Off"),
                              QStringLiteral("Set 3D Mode"), kLightGrey);

    // The rename box waits below the strips, out of view, until a label is double-clicked.
    nameEdit = Place(new widgets::NameEdit(desk), "nameEdit", {232, 317, 41, 12});
    nameEdit->setText(QStringLiteral("nameEdit"));
    nameEdit->hide();

    levelReadout = new widgets::LevelReadout(desk);
    levelReadout->setObjectName(QStringLiteral("levelReadout"));
    levelReadout->hide();

    // Tab visits the strips in the designed order, Line Out last, then the rename box.
    const std::initializer_list<QWidget*> focusChain = {
        LineSlider,  lineMute,  lineSolo,     lineRecord, pcmSlider, pcmMute, pcmSolo,   cdSlider,
        cdMute,      cdSolo,    cdRecord,     auxSlider,  auxMute,   auxSolo, auxRecord, videoSlider,
        videoMute,   videoSolo, videoRecord,  micSlider,  micMute,   micSolo, micRecord, micBoost,
        inputSlider, inputMute, masterSlider, masterMute, nameEdit};
    QWidget* previous = nullptr;
    for (QWidget* control : focusChain) {
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

void TfrmMain::BuildMenu() {
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };

    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    LoadDefaults1 = addItem(File1, "LoadDefaults1", QStringLiteral("Load &Default Snapshot"));
    File1->addSeparator()->setObjectName(QStringLiteral("N2"));
    OpenSnapshot1 = addItem(File1, "OpenSnapshot1", QStringLiteral("&Open Snapshot..."));
    SaveSnapshot1 = addItem(File1, "SaveSnapshot1", QStringLiteral("&Save Snapshot"));
    SaveSnapShotAs1 = addItem(File1, "SaveSnapShotAs1", QStringLiteral("Save Snapshot &As..."));
    File1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Exit1 = addItem(File1, "Exit1", QStringLiteral("E&xit"));

    Hellp1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Hellp1->setObjectName(QStringLiteral("Hellp1"));
    AboutOrvalo1 = addItem(Hellp1, "AboutOrvalo1", QStringLiteral("&About Orvalo..."));
}

void TfrmMain::ConnectHandlers() {
    // One handler serves each family of controls; every connection hands it the control as its sender.
    for (Fader* fader :
         {LineSlider, cdSlider, auxSlider, videoSlider, micSlider, pcmSlider, inputSlider, masterSlider}) {
        connect(fader, &Fader::changed, this, [this, fader] { volSliderChange(fader); });
        connect(fader, &Fader::userAdjusted, this, [this, fader] { ShowLevelReadout(fader); });
        connect(fader, &Fader::doubleClicked, this, [this, fader] { volDoubleClick(fader); });
        connect(fader, &Fader::mouseDown, this, [this, fader](Qt::MouseButton b) { volMouseDown(fader, b); });
        connect(fader, &Fader::mouseMove, this, [this, fader] { volMouseMove(fader); });
        connect(fader, &Fader::mouseUp, this, [this, fader](Qt::MouseButton b) { volMouseUp(fader, b); });
    }
    for (Knob* knob : {linePan, cdPan, auxPan, videoPan, pcmPan, inputPan, masterPan}) {
        connect(knob, &Knob::doubleClicked, this, [this, knob] { panDoubleClick(knob); });
        connect(knob, &Knob::mouseDown, this, [this, knob](Qt::MouseButton b) { panMouseDown(knob, b); });
        connect(knob, &Knob::mouseMove, this, [this, knob] { panMouseMove(knob); });
        connect(knob, &Knob::mouseUp, this, [this, knob](Qt::MouseButton b) { panMouseUp(knob, b); });
        connect(knob, &Knob::wheelTurned, this, [this, knob] { UpdatePan(knob); });
    }
    for (Switch* mute : {lineMute, cdMute, auxMute, videoMute, micMute, pcmMute, masterMute}) {
        connect(mute, &Switch::switchedOn, this, [this, mute] { muteOn(mute); });
        connect(mute, &Switch::switchedOff, this, [this, mute] { muteOff(mute); });
    }
    connect(inputMute, &Switch::switchedOn, this, &TfrmMain::inMuteOn);
    connect(inputMute, &Switch::switchedOff, this, &TfrmMain::inMuteOff);
    for (Switch* solo : {lineSolo, cdSolo, auxSolo, videoSolo, micSolo, pcmSolo}) {
        connect(solo, &Switch::switchedOn, this, [this, solo] { soloOn(solo); });
        connect(solo, &Switch::switchedOff, this, [this, solo] { soloOff(solo); });
    }
    for (Switch* record : {lineRecord, cdRecord, auxRecord, videoRecord, micRecord}) {
        connect(record, &Switch::switchedOn, this, [this, record] { recordKeyToggle(record); });
        connect(record, &Switch::switchedOff, this, [this, record] { recordKeyToggle(record); });
        connect(record, &Switch::mouseDown, this, [this, record] { recordMouseDown(record); });
    }
    for (TextButton* mix : {stereoRecord, monoRecord}) {
        connect(mix, &TextButton::mouseDown, this, [this, mix] { recordMouseDown(mix); });
    }
    connect(micBoost, &Switch::switchedOn, this, &TfrmMain::micBoostOn);
    connect(micBoost, &Switch::switchedOff, this, &TfrmMain::micBoostOff);
    connect(loopback, &TextButton::clicked, this, &TfrmMain::loopbackClick);
    connect(micSelect, &TextButton::clicked, this, &TfrmMain::micSelectClick);
    connect(threeDee, &TextButton::clicked, this, &TfrmMain::threeDeeClick);

    for (StripLabel* label :
         {LineName, cdLabel, auxLabel, videoLabel, micLabel, pcmLabel, inputLabel, masterLabel}) {
        connect(label, &StripLabel::doubleClicked, this, [this, label] { textEditDblClick(label); });
    }
    connect(nameEdit, &widgets::NameEdit::keyPressed, this, &TfrmMain::nameEditKeyPress);
    connect(nameEdit, &widgets::NameEdit::left, this, &TfrmMain::nameEditExit);

    connect(LoadDefaults1, &QAction::triggered, this, &TfrmMain::LoadDefaults1Click);
    connect(OpenSnapshot1, &QAction::triggered, this, &TfrmMain::OpenSnapshot1Click);
    connect(SaveSnapshot1, &QAction::triggered, this, &TfrmMain::SaveSnapshot1Click);
    connect(SaveSnapShotAs1, &QAction::triggered, this, &TfrmMain::SaveSnapShotAs1Click);
    connect(Exit1, &QAction::triggered, this, &TfrmMain::Exit1Click);
    connect(AboutOrvalo1, &QAction::triggered, this, &TfrmMain::AboutOrvalo1Click);

    connect(hideTimer, &QTimer::timeout, this, &TfrmMain::hideTimerTimer);
    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) {
            trayIconDblClick();
        }
    });
}
