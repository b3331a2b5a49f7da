#include "console/LifecycleFixture.h"
#include "snapshot/FormPlacement.h"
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
#include <QSystemTrayIcon>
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
        {w.LineConsole, "LineConsole", {0, 1, 57, 309}, ""},
        {w.cdConsole, "cdConsole", {56, 1, 57, 309}, ""},
        {w.auxConsole, "auxConsole", {112, 1, 57, 309}, ""},
        {w.videoConsole, "videoConsole", {168, 1, 57, 309}, ""},
        {w.micConsole, "micConsole", {224, 1, 57, 309}, ""},
        {w.pcmConsole, "pcmConsole", {280, 1, 71, 309}, ""},
        {w.inputConsole, "inputConsole", {346, 1, 71, 309}, ""},
        {w.masterConsole, "masterConsole", {410, 1, 71, 309}, ""},

        {w.LineName, "LineName", {8, 261, 41, 12}, "Line"},
        {w.cdLabel, "cdLabel", {64, 261, 41, 12}, "CD"},
        {w.auxLabel, "auxLabel", {120, 261, 41, 12}, "Aux"},
        {w.videoLabel, "videoLabel", {176, 261, 41, 12}, "Video"},
        {w.micLabel, "micLabel", {232, 261, 41, 12}, "Mic"},
        {w.pcmLabel, "pcmLabel", {288, 261, 41, 12}, "Emu Out"},
        {w.inputLabel, "inputLabel", {354, 261, 41, 12}, "Emu In"},
        {w.masterLabel, "masterLabel", {418, 261, 41, 12}, "Line Out"},

        {w.linePan, "linePan", {15, 38, 24, 28}, "Line Pan"},
        {w.cdPan, "cdPan", {71, 38, 24, 28}, "CD Pan"},
        {w.auxPan, "auxPan", {127, 38, 24, 28}, "Aux Pan"},
        {w.videoPan, "videoPan", {183, 38, 24, 28}, "Video Pan"},
        {w.pcmPan, "pcmPan", {295, 38, 24, 28}, "Emu Out Pan"},
        {w.inputPan, "inputPan", {361, 38, 24, 28}, "Emu In Pan"},
        {w.masterPan, "masterPan", {425, 38, 24, 28}, "Master Pan"},

        {w.LineSlider, "LineSlider", {16, 106, 21, 150}, "Line Volume"},
        {w.cdSlider, "cdSlider", {72, 106, 21, 150}, "CD Volume"},
        {w.auxSlider, "auxSlider", {128, 106, 21, 150}, "Aux Volume"},
        {w.videoSlider, "videoSlider", {184, 106, 21, 150}, "Video Volume"},
        {w.micSlider, "micSlider", {240, 106, 21, 150}, "Mic Volume"},
        {w.pcmSlider, "pcmSlider", {296, 106, 21, 150}, "Emu Out Volume"},
        {w.inputSlider, "inputSlider", {362, 106, 21, 150}, "Emu In Volume"},
        {w.masterSlider, "masterSlider", {426, 106, 21, 150}, "Master Volume"},

        {w.lineMute, "lineMute", {8, 275, 21, 21}, "Mute Line Input"},
        {w.cdMute, "cdMute", {64, 275, 21, 21}, "Mute CD Input"},
        {w.auxMute, "auxMute", {120, 275, 21, 21}, "Mute Aux Input"},
        {w.videoMute, "videoMute", {176, 275, 21, 21}, "Mute Video Input"},
        {w.micMute, "micMute", {232, 275, 21, 21}, "Mute Mic Input"},
        {w.pcmMute, "pcmMute", {288, 275, 21, 21}, "Mute Emu PCM Output"},
        {w.inputMute, "inputMute", {354, 275, 21, 21}, "Mute Emu Input"},
        {w.masterMute, "masterMute", {418, 275, 21, 21}, "Mute Master Line Out"},

        {w.lineSolo, "lineSolo", {29, 275, 20, 21}, "Solo Line Input"},
        {w.cdSolo, "cdSolo", {85, 275, 20, 21}, "Solo CD Input"},
        {w.auxSolo, "auxSolo", {141, 275, 20, 21}, "Solo Aux Input"},
        {w.videoSolo, "videoSolo", {197, 275, 20, 21}, "Solo Video Input"},
        {w.micSolo, "micSolo", {253, 275, 20, 21}, "Solo Mic Input"},
        {w.pcmSolo, "pcmSolo", {309, 275, 20, 21}, "Solo Emu PCM Output"},

        {w.lineRecord, "lineRecord", {18, 11, 20, 21}, "Set Line Record"},
        {w.cdRecord, "cdRecord", {74, 11, 20, 21}, "Set CD Record"},
        {w.auxRecord, "auxRecord", {130, 11, 20, 21}, "Set Aux Record"},
        {w.videoRecord, "videoRecord", {186, 11, 20, 21}, "Set Video Record"},
        {w.micRecord, "micRecord", {242, 11, 20, 21}, "Set MIC Record"},

        {w.micSelect, "micSelect", {232, 40, 41, 13}, "Set MIC Input"},
        {w.micBoost, "micBoost", {242, 67, 20, 21}, "Set Mic +20db Boost"},
        {w.loopback, "loopback", {288, 16, 39, 13}, "Set Emu In to Emu Out loopback mode"},
        {w.stereoRecord, "stereoRecord", {354, 16, 20, 13}, "Set Stereo Mix Record"},
        {w.monoRecord, "monoRecord", {376, 16, 20, 13}, "Set Mono Mix Record"},
        {w.threeDee, "threeDee", {418, 16, 39, 13}, "Set 3D Mode"},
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
        EXPECT_EQ(control->accessibleName(), QLatin1String(expected.hint));
    }
}

TEST_F(LayoutTest, controlsStartAsDesigned) {
    struct FaderDefault {
        widgets::Fader* fader;
        int maxValue;
    };
    for (const auto& [fader, maxValue] : std::vector<FaderDefault>{{window.LineSlider, 31},
                                                                   {window.cdSlider, 31},
                                                                   {window.auxSlider, 31},
                                                                   {window.videoSlider, 31},
                                                                   {window.micSlider, 31},
                                                                   {window.pcmSlider, 31},
                                                                   {window.inputSlider, 15},
                                                                   {window.masterSlider, 31}}) {
        SCOPED_TRACE(fader->objectName().toStdString());
        EXPECT_EQ(fader->maxValue(), maxValue);
        EXPECT_EQ(fader->value(), maxValue);
        EXPECT_EQ(fader->tag(), maxValue);
    }
    for (widgets::Knob* knob : {window.linePan, window.cdPan, window.auxPan, window.videoPan, window.pcmPan,
                                window.inputPan, window.masterPan}) {
        SCOPED_TRACE(knob->objectName().toStdString());
        EXPECT_EQ(knob->inactiveGlyph(), 15);
        EXPECT_EQ(knob->tag(), 15);
    }
    for (widgets::Switch* sw : window.centralWidget()->findChildren<widgets::Switch*>()) {
        SCOPED_TRACE(sw->objectName().toStdString());
        EXPECT_FALSE(sw->stateOn());
        EXPECT_EQ(sw->tag(), 0);
    }
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Switch*>().size(), 20);

    struct TextDefault {
        widgets::TextButton* button;
        const char* caption;
        unsigned int bgr;
    };
    for (const auto& [button, caption, bgr] :
         std::vector<TextDefault>{{window.micSelect, "MIC 1", 0xE8E800},
                                  {window.loopback, "In-2-Out", 0xE8E8E8},
                                  {window.stereoRecord, "ST", 0xE8E8E8},
                                  {window.monoRecord, "MO", 0xE8E8E8},
                                  {window.threeDee, "3D Off", 0xE8E8E8}}) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(button->caption(), QLatin1String(caption));
        EXPECT_EQ(button->fontColor(), widgets::colorFromBgr(bgr));
        EXPECT_EQ(button->tag(), 0);
    }
    EXPECT_EQ(window.micLabel->caption(), QLatin1String("Mic"));
    EXPECT_EQ(window.micLabel->hint(), QLatin1String("Mic"));

    EXPECT_TRUE(window.nameEdit->isHidden());
    EXPECT_EQ(window.nameEdit->text(), QLatin1String("nameEdit"));
    EXPECT_TRUE(window.levelReadout->isHidden());
    EXPECT_EQ(window.EditedLabel, nullptr);
    EXPECT_FALSE(window.SoloUpdating);
    EXPECT_TRUE(window.SnapshotFileName.isEmpty());
}

TEST_F(LayoutTest, creatingTheWindowWritesNoCodecRegister) {
    EXPECT_TRUE(card.requests.empty());
    EXPECT_EQ(card.opens, 0);
}

TEST_F(LayoutTest, panelsLieInDrawingOrderUnderEveryControl) {
    const QObjectList stacking = window.centralWidget()->children(); // bottom first
    const std::vector<QWidget*> panels = {window.LineConsole,  window.pcmConsole,   window.cdConsole,
                                          window.auxConsole,   window.videoConsole, window.micConsole,
                                          window.inputConsole, window.masterConsole};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(stacking.indexOf(panels[i]), qsizetype(i)) << panels[i]->objectName().toStdString();
    }
    EXPECT_EQ(window.centralWidget()->findChildren<widgets::Panel*>().size(), 8);
    EXPECT_EQ(window.micConsole->kind(), widgets::Panel::Kind::Mic);
    EXPECT_EQ(window.inputConsole->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.masterConsole->kind(), widgets::Panel::Kind::Output);
    EXPECT_EQ(window.pcmConsole->kind(), widgets::Panel::Kind::Full);
}

TEST_F(LayoutTest, tabVisitsFadersSwitchesAndTheRenameBoxInStripOrder) {
    const std::vector<QWidget*> expected = {
        window.LineSlider,  window.lineMute,     window.lineSolo,   window.lineRecord,  window.pcmSlider,
        window.pcmMute,     window.pcmSolo,      window.cdSlider,   window.cdMute,      window.cdSolo,
        window.cdRecord,    window.auxSlider,    window.auxMute,    window.auxSolo,     window.auxRecord,
        window.videoSlider, window.videoMute,    window.videoSolo,  window.videoRecord, window.micSlider,
        window.micMute,     window.micSolo,      window.micRecord,  window.micBoost,    window.inputSlider,
        window.inputMute,   window.masterSlider, window.masterMute, window.nameEdit};
    // Walk the focus chain once round; only controls that Tab can reach count.
    std::vector<QWidget*> visited;
    QWidget* widget = window.LineSlider;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && window.isAncestorOf(widget)) {
            visited.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != window.LineSlider);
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
    ASSERT_EQ(window.menuBar()->actions().size(), 2);
    EXPECT_EQ(window.menuBar()->actions().at(0), window.File1->menuAction());
    EXPECT_EQ(window.menuBar()->actions().at(1), window.Hellp1->menuAction());
    EXPECT_EQ(window.File1->title(), QLatin1String("&File"));
    EXPECT_EQ(window.Hellp1->title(), QLatin1String("&Help"));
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

    EXPECT_EQ(window.trayIcon->toolTip(), QLatin1String("Orvalo"));
    EXPECT_FALSE(window.trayIcon->icon().isNull());
    EXPECT_EQ(window.trayIcon->contextMenu(), nullptr);

    EXPECT_TRUE(window.frmPlacement->active());
    const QString settingsFile = QString::fromStdString(programFolder.FilePath("Orvalo.INI"));
    EXPECT_EQ(window.IniFileName, settingsFile);
    EXPECT_EQ(window.frmPlacement->iniFileName(), settingsFile);
    // No settings file yet: the dialogs start in the program folder.
    EXPECT_EQ(window.WorkingDir, QString::fromStdString(programFolder.Path()));
}

} // namespace
