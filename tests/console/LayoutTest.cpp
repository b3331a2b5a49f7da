#include "console/LifecycleFixture.h"
#include "console/SnapshotsMenu.h"
#include "shell/DeskTray.h"
#include "shell/FormPlacement.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/Panel.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using LayoutTest = LifecycleFixture;

struct Placed {
    const QWidget* control;
    const char* name;
    QRect rect;
    const char* hint; // "" for controls without one
};

// Every control of the desk: name, place and size in client pixels, hint.
std::vector<Placed> Layout(const TfrmMain& w) {
    return {
        {w.Controls(desk::Line).panel, "LineConsole", {0, 1, 57, 309}, ""},
        {w.Controls(desk::Cd).panel, "cdConsole", {56, 1, 57, 309}, ""},
        {w.Controls(desk::Aux).panel, "auxConsole", {112, 1, 57, 309}, ""},
        {w.Controls(desk::Video).panel, "videoConsole", {168, 1, 57, 309}, ""},
        {w.Controls(desk::Mic).panel, "micConsole", {224, 1, 57, 309}, ""},
        {w.Controls(desk::Pcm).panel, "pcmConsole", {280, 1, 71, 309}, ""},
        {w.Controls(desk::Input).panel, "inputConsole", {346, 1, 71, 309}, ""},
        {w.Controls(desk::Master).panel, "masterConsole", {410, 1, 71, 309}, ""},

        {w.Controls(desk::Line).label, "LineName", {8, 261, 41, 12}, "Line"},
        {w.Controls(desk::Cd).label, "cdLabel", {64, 261, 41, 12}, "CD"},
        {w.Controls(desk::Aux).label, "auxLabel", {120, 261, 41, 12}, "Aux"},
        {w.Controls(desk::Video).label, "videoLabel", {176, 261, 41, 12}, "Video"},
        {w.Controls(desk::Mic).label, "micLabel", {232, 261, 41, 12}, "Mic"},
        {w.Controls(desk::Pcm).label, "pcmLabel", {288, 261, 41, 12}, "Emu Out"},
        {w.Controls(desk::Input).label, "inputLabel", {354, 261, 41, 12}, "Emu In"},
        {w.Controls(desk::Master).label, "masterLabel", {418, 261, 41, 12}, "Line Out"},

        {w.Controls(desk::Line).knob, "linePan", {15, 38, 24, 28}, "Line Pan"},
        {w.Controls(desk::Cd).knob, "cdPan", {71, 38, 24, 28}, "CD Pan"},
        {w.Controls(desk::Aux).knob, "auxPan", {127, 38, 24, 28}, "Aux Pan"},
        {w.Controls(desk::Video).knob, "videoPan", {183, 38, 24, 28}, "Video Pan"},
        {w.Controls(desk::Pcm).knob, "pcmPan", {295, 38, 24, 28}, "Emu Out Pan"},
        {w.Controls(desk::Input).knob, "inputPan", {361, 38, 24, 28}, "Emu In Pan"},
        {w.Controls(desk::Master).knob, "masterPan", {425, 38, 24, 28}, "Master Pan"},

        {w.Controls(desk::Line).fader, "LineSlider", {16, 106, 21, 150}, "Line Volume"},
        {w.Controls(desk::Cd).fader, "cdSlider", {72, 106, 21, 150}, "CD Volume"},
        {w.Controls(desk::Aux).fader, "auxSlider", {128, 106, 21, 150}, "Aux Volume"},
        {w.Controls(desk::Video).fader, "videoSlider", {184, 106, 21, 150}, "Video Volume"},
        {w.Controls(desk::Mic).fader, "micSlider", {240, 106, 21, 150}, "Mic Volume"},
        {w.Controls(desk::Pcm).fader, "pcmSlider", {296, 106, 21, 150}, "Emu Out Volume"},
        {w.Controls(desk::Input).fader, "inputSlider", {362, 106, 21, 150}, "Emu In Volume"},
        {w.Controls(desk::Master).fader, "masterSlider", {426, 106, 21, 150}, "Master Volume"},

        {w.Controls(desk::Line).mute, "lineMute", {8, 275, 21, 21}, "Mute Line Input"},
        {w.Controls(desk::Cd).mute, "cdMute", {64, 275, 21, 21}, "Mute CD Input"},
        {w.Controls(desk::Aux).mute, "auxMute", {120, 275, 21, 21}, "Mute Aux Input"},
        {w.Controls(desk::Video).mute, "videoMute", {176, 275, 21, 21}, "Mute Video Input"},
        {w.Controls(desk::Mic).mute, "micMute", {232, 275, 21, 21}, "Mute Mic Input"},
        {w.Controls(desk::Pcm).mute, "pcmMute", {288, 275, 21, 21}, "Mute Emu PCM Output"},
        {w.Controls(desk::Input).mute, "inputMute", {354, 275, 21, 21}, "Mute Emu Input"},
        {w.Controls(desk::Master).mute, "masterMute", {418, 275, 21, 21}, "Mute Master Line Out"},

        {w.Controls(desk::Line).solo, "lineSolo", {29, 275, 20, 21}, "Solo Line Input"},
        {w.Controls(desk::Cd).solo, "cdSolo", {85, 275, 20, 21}, "Solo CD Input"},
        {w.Controls(desk::Aux).solo, "auxSolo", {141, 275, 20, 21}, "Solo Aux Input"},
        {w.Controls(desk::Video).solo, "videoSolo", {197, 275, 20, 21}, "Solo Video Input"},
        {w.Controls(desk::Mic).solo, "micSolo", {253, 275, 20, 21}, "Solo Mic Input"},
        {w.Controls(desk::Pcm).solo, "pcmSolo", {309, 275, 20, 21}, "Solo Emu PCM Output"},

        {w.Controls(desk::Line).record, "lineRecord", {18, 11, 20, 21}, "Set Line Record"},
        {w.Controls(desk::Cd).record, "cdRecord", {74, 11, 20, 21}, "Set CD Record"},
        {w.Controls(desk::Aux).record, "auxRecord", {130, 11, 20, 21}, "Set Aux Record"},
        {w.Controls(desk::Video).record, "videoRecord", {186, 11, 20, 21}, "Set Video Record"},
        {w.Controls(desk::Mic).record, "micRecord", {242, 11, 20, 21}, "Set MIC Record"},

        {w.FeatureButton(desk::Feature::MicSelect), "micSelect", {232, 40, 41, 13}, "Set MIC Input"},
        {w.micBoost, "micBoost", {242, 67, 20, 21}, "Set Mic +20db Boost"},
        {w.FeatureButton(desk::Feature::Loopback),
         "loopback",
         {288, 16, 39, 13},
         "Set Emu In to Emu Out loopback mode"},
        {w.FeatureButton(desk::Feature::StereoMix),
         "stereoRecord",
         {354, 16, 20, 13},
         "Set Stereo Mix Record"},
        {w.FeatureButton(desk::Feature::MonoMix), "monoRecord", {376, 16, 20, 13}, "Set Mono Mix Record"},
        {w.FeatureButton(desk::Feature::ThreeDee), "threeDee", {418, 16, 39, 13}, "Set 3D Mode"},
        {w.nameEdit, "nameEdit", {232, 317, 41, 12}, ""},
    };
}

TEST_F(LayoutTest, everyControlHasItsNamePlaceAndHint) {
    for (const Placed& expected : Layout(window)) {
        SCOPED_TRACE(expected.name);
        const QWidget* control = expected.control;
        EXPECT_EQ(control->objectName(), QLatin1String(expected.name));
        EXPECT_EQ(control->parentWidget(), window.centralWidget());
        EXPECT_EQ(control->geometry(), expected.rect);
        EXPECT_EQ(control->toolTip(), QLatin1String(expected.hint));
        EXPECT_EQ(control->accessibleDescription(), QLatin1String(expected.hint));
    }
}

TEST_F(LayoutTest, controlsStartAsDesigned) {
    struct FaderDefault {
        widgets::Fader* fader;
        int maxValue;
    };
    for (const auto& [fader, maxValue] :
         std::vector<FaderDefault>{{window.Controls(desk::Line).fader, 31},
                                   {window.Controls(desk::Cd).fader, 31},
                                   {window.Controls(desk::Aux).fader, 31},
                                   {window.Controls(desk::Video).fader, 31},
                                   {window.Controls(desk::Mic).fader, 31},
                                   {window.Controls(desk::Pcm).fader, 31},
                                   {window.Controls(desk::Input).fader, 15},
                                   {window.Controls(desk::Master).fader, 31}}) {
        SCOPED_TRACE(fader->objectName().toStdString());
        EXPECT_EQ(fader->maxValue(), maxValue);
        EXPECT_EQ(fader->value(), maxValue);
    }
    for (widgets::Knob* knob :
         {window.Controls(desk::Line).knob, window.Controls(desk::Cd).knob, window.Controls(desk::Aux).knob,
          window.Controls(desk::Video).knob, window.Controls(desk::Pcm).knob,
          window.Controls(desk::Input).knob, window.Controls(desk::Master).knob}) {
        SCOPED_TRACE(knob->objectName().toStdString());
        EXPECT_EQ(knob->inactiveGlyph(), 15);
    }
    for (widgets::Switch* sw : window.centralWidget()->findChildren<widgets::Switch*>()) {
        SCOPED_TRACE(sw->objectName().toStdString());
        EXPECT_FALSE(sw->stateOn());
    }
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Switch*>().size(), 20);

    struct TextDefault {
        widgets::TextButton* button;
        const char* caption;
        unsigned int bgr;
    };
    for (const auto& [button, caption, bgr] :
         std::vector<TextDefault>{{window.FeatureButton(desk::Feature::MicSelect), "MIC 1", 0xE8E800},
                                  {window.FeatureButton(desk::Feature::Loopback), "In-2-Out", 0xE8E8E8},
                                  {window.FeatureButton(desk::Feature::StereoMix), "ST", 0xE8E8E8},
                                  {window.FeatureButton(desk::Feature::MonoMix), "MO", 0xE8E8E8},
                                  {window.FeatureButton(desk::Feature::ThreeDee), "3D Off", 0xE8E8E8}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(button->caption(), QLatin1String(caption));
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(bgr));
    }
    EXPECT_EQ(window.Controls(desk::Mic).label->caption(), QLatin1String("Mic"));
    EXPECT_EQ(window.Controls(desk::Mic).label->hint(), QLatin1String("Mic"));

    EXPECT_TRUE(window.nameEdit->isHidden());
    EXPECT_EQ(window.nameEdit->text(), QLatin1String("nameEdit"));
    EXPECT_TRUE(window.levelReadout->isHidden());
    EXPECT_EQ(window.EditedLabel, nullptr);
    EXPECT_FALSE(window.Desk().SoloUpdating());
    EXPECT_TRUE(window.Session().SnapshotFileName().isEmpty());
}

TEST_F(LayoutTest, creatingTheWindowWritesNoCodecRegister) {
    EXPECT_TRUE(card.requests.empty());
    EXPECT_EQ(card.opens, 0);
}

TEST_F(LayoutTest, panelsLieInDrawingOrderUnderEveryControl) {
    const QObjectList stacking = window.centralWidget()->children(); // bottom first
    const std::vector<QWidget*> panels = {
        window.Controls(desk::Line).panel,  window.Controls(desk::Pcm).panel,
        window.Controls(desk::Cd).panel,    window.Controls(desk::Aux).panel,
        window.Controls(desk::Video).panel, window.Controls(desk::Mic).panel,
        window.Controls(desk::Input).panel, window.Controls(desk::Master).panel};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(stacking.indexOf(panels[i]), qsizetype(i)) << panels[i]->objectName().toStdString();
    }
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Panel*>().size(), 8);
    EXPECT_EQ(window.Controls(desk::Mic).panel->kind(), widgets::Panel::Kind::Mic);
    EXPECT_EQ(window.Controls(desk::Input).panel->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.Controls(desk::Master).panel->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.Controls(desk::Pcm).panel->kind(), widgets::Panel::Kind::Full);
}

TEST_F(LayoutTest, tabVisitsFadersSwitchesAndTheRenameBoxInStripOrder) {
    const std::vector<QWidget*> expected = {window.Controls(desk::Line).fader,
                                            window.Controls(desk::Line).mute,
                                            window.Controls(desk::Line).solo,
                                            window.Controls(desk::Line).record,
                                            window.Controls(desk::Pcm).fader,
                                            window.Controls(desk::Pcm).mute,
                                            window.Controls(desk::Pcm).solo,
                                            window.Controls(desk::Cd).fader,
                                            window.Controls(desk::Cd).mute,
                                            window.Controls(desk::Cd).solo,
                                            window.Controls(desk::Cd).record,
                                            window.Controls(desk::Aux).fader,
                                            window.Controls(desk::Aux).mute,
                                            window.Controls(desk::Aux).solo,
                                            window.Controls(desk::Aux).record,
                                            window.Controls(desk::Video).fader,
                                            window.Controls(desk::Video).mute,
                                            window.Controls(desk::Video).solo,
                                            window.Controls(desk::Video).record,
                                            window.Controls(desk::Mic).fader,
                                            window.Controls(desk::Mic).mute,
                                            window.Controls(desk::Mic).solo,
                                            window.Controls(desk::Mic).record,
                                            window.micBoost,
                                            window.Controls(desk::Input).fader,
                                            window.Controls(desk::Input).mute,
                                            window.Controls(desk::Master).fader,
                                            window.Controls(desk::Master).mute,
                                            window.nameEdit};
    // Walk the focus chain once round; only controls that Tab can reach count.
    std::vector<QWidget*> visited;
    QWidget* widget = window.Controls(desk::Line).fader;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && window.isAncestorOf(widget)) {
            visited.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.Controls(desk::Line).fader);
    EXPECT_EQ(visited, expected);

    // Panels, knobs, labels and text buttons never take the focus, not even by a click.
    for (const QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        if (std::find(expected.begin(), expected.end(), control) == expected.end()) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
        }
    }
}

TEST_F(LayoutTest, windowIsAFixedDeskWithoutMaximise) {
    EXPECT_EQ(window.windowTitle(), QLatin1String("Orvalo v1.1"));
    EXPECT_EQ(window.centralWidget()->width(), 476);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.width(), 476);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(window.windowIcon().isNull());

    ShowAndActivate();
    // The outer height, menu bar and any frame included, is 350 pixels.
    EXPECT_EQ(window.frameGeometry().height(), 350);
    EXPECT_EQ(window.centralWidget()->y(), window.menuBar()->height());
}

TEST_F(LayoutTest, menusCarryTheirCaptionsInOrder) {
    const auto captions = [](const QMenu* menu) {
        std::vector<std::string> texts;
        for (const QAction* action : menu->actions()) {
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        return texts;
    };
    ASSERT_EQ(window.menuBar()->actions().size(), 5);
    EXPECT_EQ(window.menuBar()->actions().at(0), MenuNamed(window, "File1")->menuAction());
    const QMenu* edit = window.menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QLatin1String("Edit1"));
    EXPECT_EQ(window.menuBar()->actions().at(2)->text(), QLatin1String("&Card"));
    EXPECT_EQ(window.menuBar()->actions().at(3), MenuNamed(window, "Snapshots1")->menuAction());
    EXPECT_EQ(window.menuBar()->actions().at(4), MenuNamed(window, "Hellp1")->menuAction());
    EXPECT_EQ(MenuNamed(window, "File1")->title(), QLatin1String("&File"));
    EXPECT_EQ(edit->title(), QLatin1String("&Edit"));
    EXPECT_EQ(MenuNamed(window, "Hellp1")->title(), QLatin1String("&Help"));
    EXPECT_EQ(captions(edit), (std::vector<std::string>{"&Undo", "&Redo"}));
    EXPECT_EQ(captions(MenuNamed(window, "File1")),
              (std::vector<std::string>{"Load &Default Snapshot", "-", "&Open Snapshot...", "&Save Snapshot",
                                        "Save Snapshot &As...", "-", "E&xit"}));
    EXPECT_EQ(captions(MenuNamed(window, "Hellp1")), (std::vector<std::string>{"&About Orvalo..."}));
    for (const QAction* action : {MenuAction(window, "LoadDefaults1"), MenuAction(window, "OpenSnapshot1"),
                                  MenuAction(window, "SaveSnapshot1"), MenuAction(window, "SaveSnapShotAs1"),
                                  MenuAction(window, "Exit1"), MenuAction(window, "AboutOrvalo1")}) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    }
}

TEST_F(LayoutTest, componentsWithoutAPlaceAreSetUp) {
    EXPECT_TRUE(window.Session().HideTimer()->isSingleShot());
    EXPECT_EQ(window.Session().HideTimer()->interval(), 1000);
    EXPECT_FALSE(window.Session().HideTimer()->isActive());

    // Qt's icon is made once the window is on screen (see LifecycleTest); its tooltip is known before.
    EXPECT_EQ(window.Session().Tray()->toolTip(), QLatin1String("Orvalo"));
    EXPECT_EQ(window.Session().Tray()->icon(), nullptr);

    EXPECT_TRUE(window.findChild<FormPlacement*>()->active());
    const QString settingsFile = QString::fromStdString(programFolder.FilePath("Orvalo.INI"));
    EXPECT_EQ(window.Session().IniFileName(), settingsFile);
    EXPECT_EQ(window.findChild<FormPlacement*>()->iniFileName(), settingsFile);
    // No settings file yet: the dialogs start in the program folder.
    EXPECT_EQ(window.Session().WorkingDir(), QString::fromStdString(programFolder.Path()));
}

} // namespace
