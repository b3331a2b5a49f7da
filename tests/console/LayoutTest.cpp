#include "console/LifecycleFixture.h"
#include "console/SnapshotsMenu.h"
#include "shell/DeskTray.h"
#include "shell/FormPlacement.h"
#include "support/gui/DeskControls.h"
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
        {w.View(desk::Line).Controls().panel, "LineConsole", {0, 1, 57, 309}, ""},
        {w.View(desk::Cd).Controls().panel, "cdConsole", {56, 1, 57, 309}, ""},
        {w.View(desk::Aux).Controls().panel, "auxConsole", {112, 1, 57, 309}, ""},
        {w.View(desk::Video).Controls().panel, "videoConsole", {168, 1, 57, 309}, ""},
        {w.View(desk::Mic).Controls().panel, "micConsole", {224, 1, 57, 309}, ""},
        {w.View(desk::Pcm).Controls().panel, "pcmConsole", {280, 1, 71, 309}, ""},
        {w.View(desk::Input).Controls().panel, "inputConsole", {346, 1, 71, 309}, ""},
        {w.View(desk::Master).Controls().panel, "masterConsole", {410, 1, 71, 309}, ""},

        {w.View(desk::Line).Controls().label, "LineName", {8, 261, 41, 12}, "Line"},
        {w.View(desk::Cd).Controls().label, "cdLabel", {64, 261, 41, 12}, "CD"},
        {w.View(desk::Aux).Controls().label, "auxLabel", {120, 261, 41, 12}, "Aux"},
        {w.View(desk::Video).Controls().label, "videoLabel", {176, 261, 41, 12}, "Video"},
        {w.View(desk::Mic).Controls().label, "micLabel", {232, 261, 41, 12}, "Mic"},
        {w.View(desk::Pcm).Controls().label, "pcmLabel", {288, 261, 41, 12}, "Emu Out"},
        {w.View(desk::Input).Controls().label, "inputLabel", {354, 261, 41, 12}, "Emu In"},
        {w.View(desk::Master).Controls().label, "masterLabel", {418, 261, 41, 12}, "Line Out"},

        {w.View(desk::Line).Controls().knob, "linePan", {15, 38, 24, 28}, "Line Pan"},
        {w.View(desk::Cd).Controls().knob, "cdPan", {71, 38, 24, 28}, "CD Pan"},
        {w.View(desk::Aux).Controls().knob, "auxPan", {127, 38, 24, 28}, "Aux Pan"},
        {w.View(desk::Video).Controls().knob, "videoPan", {183, 38, 24, 28}, "Video Pan"},
        {w.View(desk::Pcm).Controls().knob, "pcmPan", {295, 38, 24, 28}, "Emu Out Pan"},
        {w.View(desk::Input).Controls().knob, "inputPan", {361, 38, 24, 28}, "Emu In Pan"},
        {w.View(desk::Master).Controls().knob, "masterPan", {425, 38, 24, 28}, "Master Pan"},

        {w.View(desk::Line).Controls().fader, "LineSlider", {16, 106, 21, 150}, "Line Volume"},
        {w.View(desk::Cd).Controls().fader, "cdSlider", {72, 106, 21, 150}, "CD Volume"},
        {w.View(desk::Aux).Controls().fader, "auxSlider", {128, 106, 21, 150}, "Aux Volume"},
        {w.View(desk::Video).Controls().fader, "videoSlider", {184, 106, 21, 150}, "Video Volume"},
        {w.View(desk::Mic).Controls().fader, "micSlider", {240, 106, 21, 150}, "Mic Volume"},
        {w.View(desk::Pcm).Controls().fader, "pcmSlider", {296, 106, 21, 150}, "Emu Out Volume"},
        {w.View(desk::Input).Controls().fader, "inputSlider", {362, 106, 21, 150}, "Emu In Volume"},
        {w.View(desk::Master).Controls().fader, "masterSlider", {426, 106, 21, 150}, "Master Volume"},

        {w.View(desk::Line).Controls().mute, "lineMute", {8, 275, 21, 21}, "Mute Line Input"},
        {w.View(desk::Cd).Controls().mute, "cdMute", {64, 275, 21, 21}, "Mute CD Input"},
        {w.View(desk::Aux).Controls().mute, "auxMute", {120, 275, 21, 21}, "Mute Aux Input"},
        {w.View(desk::Video).Controls().mute, "videoMute", {176, 275, 21, 21}, "Mute Video Input"},
        {w.View(desk::Mic).Controls().mute, "micMute", {232, 275, 21, 21}, "Mute Mic Input"},
        {w.View(desk::Pcm).Controls().mute, "pcmMute", {288, 275, 21, 21}, "Mute Emu PCM Output"},
        {w.View(desk::Input).Controls().mute, "inputMute", {354, 275, 21, 21}, "Mute Emu Input"},
        {w.View(desk::Master).Controls().mute, "masterMute", {418, 275, 21, 21}, "Mute Master Line Out"},

        {w.View(desk::Line).Controls().solo, "lineSolo", {29, 275, 20, 21}, "Solo Line Input"},
        {w.View(desk::Cd).Controls().solo, "cdSolo", {85, 275, 20, 21}, "Solo CD Input"},
        {w.View(desk::Aux).Controls().solo, "auxSolo", {141, 275, 20, 21}, "Solo Aux Input"},
        {w.View(desk::Video).Controls().solo, "videoSolo", {197, 275, 20, 21}, "Solo Video Input"},
        {w.View(desk::Mic).Controls().solo, "micSolo", {253, 275, 20, 21}, "Solo Mic Input"},
        {w.View(desk::Pcm).Controls().solo, "pcmSolo", {309, 275, 20, 21}, "Solo Emu PCM Output"},

        {w.View(desk::Line).Controls().record, "lineRecord", {18, 11, 20, 21}, "Set Line Record"},
        {w.View(desk::Cd).Controls().record, "cdRecord", {74, 11, 20, 21}, "Set CD Record"},
        {w.View(desk::Aux).Controls().record, "auxRecord", {130, 11, 20, 21}, "Set Aux Record"},
        {w.View(desk::Video).Controls().record, "videoRecord", {186, 11, 20, 21}, "Set Video Record"},
        {w.View(desk::Mic).Controls().record, "micRecord", {242, 11, 20, 21}, "Set MIC Record"},

        {FeatureButton(w, desk::Feature::MicSelect), "micSelect", {232, 40, 41, 13}, "Set MIC Input"},
        {MicBoost(w), "micBoost", {242, 67, 20, 21}, "Set Mic +20db Boost"},
        {FeatureButton(w, desk::Feature::Loopback),
         "loopback",
         {288, 16, 39, 13},
         "Set Emu In to Emu Out loopback mode"},
        {FeatureButton(w, desk::Feature::StereoMix),
         "stereoRecord",
         {354, 16, 20, 13},
         "Set Stereo Mix Record"},
        {FeatureButton(w, desk::Feature::MonoMix), "monoRecord", {376, 16, 20, 13}, "Set Mono Mix Record"},
        {FeatureButton(w, desk::Feature::ThreeDee), "threeDee", {418, 16, 39, 13}, "Set 3D Mode"},
        {RenameField(w), "nameEdit", {232, 317, 41, 12}, ""},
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
         std::vector<FaderDefault>{{window.View(desk::Line).Controls().fader, 31},
                                   {window.View(desk::Cd).Controls().fader, 31},
                                   {window.View(desk::Aux).Controls().fader, 31},
                                   {window.View(desk::Video).Controls().fader, 31},
                                   {window.View(desk::Mic).Controls().fader, 31},
                                   {window.View(desk::Pcm).Controls().fader, 31},
                                   {window.View(desk::Input).Controls().fader, 15},
                                   {window.View(desk::Master).Controls().fader, 31}}) {
        SCOPED_TRACE(fader->objectName().toStdString());
        EXPECT_EQ(fader->maxValue(), maxValue);
        EXPECT_EQ(fader->value(), maxValue);
    }
    for (widgets::Knob* knob :
         {window.View(desk::Line).Controls().knob, window.View(desk::Cd).Controls().knob, window.View(desk::Aux).Controls().knob,
          window.View(desk::Video).Controls().knob, window.View(desk::Pcm).Controls().knob,
          window.View(desk::Input).Controls().knob, window.View(desk::Master).Controls().knob}) {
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
         std::vector<TextDefault>{{FeatureButton(window, desk::Feature::MicSelect), "MIC 1", 0xE8E800},
                                  {FeatureButton(window, desk::Feature::Loopback), "In-2-Out", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::StereoMix), "ST", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::MonoMix), "MO", 0xE8E8E8},
                                  {FeatureButton(window, desk::Feature::ThreeDee), "3D Off", 0xE8E8E8}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(button->caption(), QLatin1String(caption));
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(bgr));
    }
    EXPECT_EQ(window.View(desk::Mic).Controls().label->caption(), QLatin1String("Mic"));
    EXPECT_EQ(window.View(desk::Mic).Controls().label->hint(), QLatin1String("Mic"));

    EXPECT_TRUE(RenameField(window)->isHidden());
    EXPECT_EQ(RenameField(window)->text(), QLatin1String("nameEdit"));
    EXPECT_TRUE(Readout(window)->isHidden());
    EXPECT_EQ(window.EditedStrip(), std::nullopt);
    EXPECT_FALSE(window.Desk().SoloUpdating());
    EXPECT_TRUE(window.SnapshotFileName.isEmpty());
}

TEST_F(LayoutTest, creatingTheWindowWritesNoCodecRegister) {
    EXPECT_TRUE(card.requests.empty());
    EXPECT_EQ(card.opens, 0);
}

TEST_F(LayoutTest, panelsLieInDrawingOrderUnderEveryControl) {
    const QObjectList stacking = window.centralWidget()->children(); // bottom first
    const std::vector<QWidget*> panels = {
        window.View(desk::Line).Controls().panel,  window.View(desk::Pcm).Controls().panel,
        window.View(desk::Cd).Controls().panel,    window.View(desk::Aux).Controls().panel,
        window.View(desk::Video).Controls().panel, window.View(desk::Mic).Controls().panel,
        window.View(desk::Input).Controls().panel, window.View(desk::Master).Controls().panel};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(stacking.indexOf(panels[i]), qsizetype(i)) << panels[i]->objectName().toStdString();
    }
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Panel*>().size(), 8);
    EXPECT_EQ(window.View(desk::Mic).Controls().panel->kind(), widgets::Panel::Kind::Mic);
    EXPECT_EQ(window.View(desk::Input).Controls().panel->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.View(desk::Master).Controls().panel->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.View(desk::Pcm).Controls().panel->kind(), widgets::Panel::Kind::Full);
}

TEST_F(LayoutTest, tabVisitsFadersSwitchesAndTheRenameBoxInStripOrder) {
    const std::vector<QWidget*> expected = {window.View(desk::Line).Controls().fader,
                                            window.View(desk::Line).Controls().mute,
                                            window.View(desk::Line).Controls().solo,
                                            window.View(desk::Line).Controls().record,
                                            window.View(desk::Pcm).Controls().fader,
                                            window.View(desk::Pcm).Controls().mute,
                                            window.View(desk::Pcm).Controls().solo,
                                            window.View(desk::Cd).Controls().fader,
                                            window.View(desk::Cd).Controls().mute,
                                            window.View(desk::Cd).Controls().solo,
                                            window.View(desk::Cd).Controls().record,
                                            window.View(desk::Aux).Controls().fader,
                                            window.View(desk::Aux).Controls().mute,
                                            window.View(desk::Aux).Controls().solo,
                                            window.View(desk::Aux).Controls().record,
                                            window.View(desk::Video).Controls().fader,
                                            window.View(desk::Video).Controls().mute,
                                            window.View(desk::Video).Controls().solo,
                                            window.View(desk::Video).Controls().record,
                                            window.View(desk::Mic).Controls().fader,
                                            window.View(desk::Mic).Controls().mute,
                                            window.View(desk::Mic).Controls().solo,
                                            window.View(desk::Mic).Controls().record,
                                            MicBoost(window),
                                            window.View(desk::Input).Controls().fader,
                                            window.View(desk::Input).Controls().mute,
                                            window.View(desk::Master).Controls().fader,
                                            window.View(desk::Master).Controls().mute,
                                            RenameField(window)};
    // Walk the focus chain once round; only controls that Tab can reach count.
    std::vector<QWidget*> visited;
    QWidget* widget = window.View(desk::Line).Controls().fader;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && window.isAncestorOf(widget)) {
            visited.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.View(desk::Line).Controls().fader);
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
    EXPECT_EQ(window.menuBar()->actions().at(0), window.File1->menuAction());
    const QMenu* edit = window.menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->objectName(), QLatin1String("Edit1"));
    EXPECT_EQ(window.menuBar()->actions().at(2)->text(), QLatin1String("&Card"));
    EXPECT_EQ(window.menuBar()->actions().at(3), window.snapshotsMenu->menu()->menuAction());
    EXPECT_EQ(window.menuBar()->actions().at(4), window.Hellp1->menuAction());
    EXPECT_EQ(window.File1->title(), QLatin1String("&File"));
    EXPECT_EQ(edit->title(), QLatin1String("&Edit"));
    EXPECT_EQ(window.Hellp1->title(), QLatin1String("&Help"));
    EXPECT_EQ(captions(edit), (std::vector<std::string>{"&Undo", "&Redo"}));
    EXPECT_EQ(captions(window.File1),
              (std::vector<std::string>{"Load &Default Snapshot", "-", "&Open Snapshot...", "&Save Snapshot",
                                        "Save Snapshot &As...", "-", "E&xit"}));
    EXPECT_EQ(captions(window.Hellp1), (std::vector<std::string>{"&About Orvalo..."}));
    for (const QAction* action : {window.LoadDefaults1, window.OpenSnapshot1, window.SaveSnapshot1,
                                  window.SaveSnapShotAs1, window.Exit1, window.AboutOrvalo1}) {
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        EXPECT_TRUE(action->icon().isNull()) << action->text().toStdString();
    }
}

TEST_F(LayoutTest, componentsWithoutAPlaceAreSetUp) {
    EXPECT_TRUE(window.hideTimer->isSingleShot());
    EXPECT_EQ(window.hideTimer->interval(), 1000);
    EXPECT_FALSE(window.hideTimer->isActive());

    // Qt's icon is made once the window is on screen (see LifecycleTest); its tooltip is known before.
    EXPECT_EQ(window.deskTray->toolTip(), QLatin1String("Orvalo"));
    EXPECT_EQ(window.deskTray->icon(), nullptr);

    EXPECT_TRUE(window.frmPlacement->active());
    const QString settingsFile = QString::fromStdString(programFolder.FilePath("Orvalo.INI"));
    EXPECT_EQ(window.IniFileName, settingsFile);
    EXPECT_EQ(window.frmPlacement->iniFileName(), settingsFile);
    // No settings file yet: the dialogs start in the program folder.
    EXPECT_EQ(window.WorkingDir, QString::fromStdString(programFolder.Path()));
}

} // namespace
