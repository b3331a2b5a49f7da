#include "console/LifecycleFixture.h"
#include "support/gui/MenuAction.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QAction>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Every control reaches its family's handler with itself as the sender: each strip's control changes the
// codec register of that strip and no other.
class LayoutWiringTest : public LifecycleFixture {
protected:
    LayoutWiringTest() {
        window.Codec().Open();
        card.clearRecords();
    }

    std::vector<std::uint8_t> WrittenRegisters() const {
        std::vector<std::uint8_t> registers;
        for (const auto& [reg, value] : card.registerWrites()) {
            if (registers.empty() || registers.back() != reg) {
                registers.push_back(reg);
            }
        }
        return registers;
    }
};

struct StripWiring {
    const char* strip;
    std::uint8_t reg;
    desk::Strip id;
};

const std::vector<StripWiring> kStrips = {
    {"Line", 0x10, desk::Line},   {"CD", 0x12, desk::Cd},          {"Aux", 0x16, desk::Aux},
    {"Video", 0x14, desk::Video}, {"Mic", 0x0E, desk::Mic},        {"EmuOut", 0x18, desk::Pcm},
    {"EmuIn", 0x1C, desk::Input}, {"LineOut", 0x02, desk::Master},
};

TEST_F(LayoutWiringTest, faderKnobAndMuteOfEachStripDriveItsOwnRegister) {
    for (const StripWiring& strip : kStrips) {
        SCOPED_TRACE(strip.strip);
        widgets::Fader* fader = window.Controls(strip.id).fader;

        card.clearRecords();
        fader->setValue(fader->value() - 3);
        EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});

        if (window.Controls(strip.id).knob != nullptr) {
            widgets::Knob* knob = window.Controls(strip.id).knob;
            card.clearRecords();
            knob->setInactiveGlyph(4);
            emit knob->turned();
            EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});

            emit knob->doubleClicked();
            EXPECT_EQ(knob->inactiveGlyph(), 15);
        }

        card.clearRecords();
        window.Controls(strip.id).mute->setStateOn(true);
        EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});
        EXPECT_NE(card.reg(strip.reg) & 0x8000, 0);

        fader->setValue(0);
        emit fader->doubleClicked();
        EXPECT_EQ(fader->value(), fader->maxValue());
    }
}

TEST_F(LayoutWiringTest, fadersAndKnobsReportTheirMouseToTheDragHandlers) {
    for (const StripWiring& strip : kStrips) {
        SCOPED_TRACE(strip.strip);
        widgets::Fader* fader = window.Controls(strip.id).fader;
        emit fader->mouseDown(Qt::LeftButton);
        EXPECT_TRUE(desktop.pointer.IsHidden());
        emit fader->mouseMove();
        emit fader->mouseUp(Qt::LeftButton);
        EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);

        emit fader->userAdjusted();
        EXPECT_TRUE(window.levelReadout->isVisibleTo(&window));
        window.levelReadout->hide();

        if (window.Controls(strip.id).knob != nullptr) {
            widgets::Knob* knob = window.Controls(strip.id).knob;
            emit knob->mouseDown(Qt::LeftButton);
            EXPECT_TRUE(desktop.pointer.IsHidden());
            emit knob->mouseMove();
            emit knob->mouseUp(Qt::LeftButton);
            EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
        }
    }
}

TEST_F(LayoutWiringTest, solosSilenceTheOtherSoloStrips) {
    for (widgets::Switch* solo : {window.Controls(desk::Line).solo, window.Controls(desk::Cd).solo,
                                  window.Controls(desk::Aux).solo, window.Controls(desk::Video).solo,
                                  window.Controls(desk::Mic).solo, window.Controls(desk::Pcm).solo}) {
        SCOPED_TRACE(solo->objectName().toStdString());
        solo->setStateOn(true);
        // Line's solo mutes CD; every other solo mutes Line.
        EXPECT_TRUE(solo == window.Controls(desk::Line).solo ? window.Controls(desk::Cd).mute->stateOn()
                                                             : window.Controls(desk::Line).mute->stateOn());
        solo->setStateOn(false);
        EXPECT_FALSE(window.Controls(desk::Line).mute->stateOn());
        EXPECT_FALSE(window.Controls(desk::Cd).mute->stateOn());
    }
}

TEST_F(LayoutWiringTest, recordControlsSelectTheRecordSource) {
    struct Source {
        widgets::Switch* control;
        std::uint16_t select;
    };
    for (const auto& [control, select] : std::vector<Source>{{window.Controls(desk::Mic).record, 0x0000},
                                                             {window.Controls(desk::Cd).record, 0x0101},
                                                             {window.Controls(desk::Video).record, 0x0202},
                                                             {window.Controls(desk::Aux).record, 0x0303},
                                                             {window.Controls(desk::Line).record, 0x0404}}) {
        SCOPED_TRACE(control->objectName().toStdString());
        card.setReg(0x1A, 0x0606);
        emit control->mouseDown(Qt::LeftButton);
        EXPECT_EQ(card.reg(0x1A), select);
        EXPECT_TRUE(control->stateOn());
    }
    // A switch toggled from the keyboard selects as well.
    window.Controls(desk::Cd).record->setStateOn(true);
    EXPECT_EQ(card.reg(0x1A), 0x0101);

    // The mixes ask first: the fake box answers No.
    for (widgets::TextButton* mix :
         {window.FeatureButton(desk::Feature::StereoMix), window.FeatureButton(desk::Feature::MonoMix)}) {
        desktop.messageBox.Clear();
        emit mix->mouseDown(Qt::RightButton);
        ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
        EXPECT_EQ(desktop.messageBox.Last().buttons, platform::MessageBox::Buttons::YesNoDefaultNo);
    }
}

TEST_F(LayoutWiringTest, featureControlsReachTheirHandlers) {
    window.Controls(desk::Input).mute->setStateOn(true);
    EXPECT_NE(card.reg(0x1C) & 0x8000, 0);
    window.micBoost->setStateOn(true);
    EXPECT_NE(card.reg(0x0E) & 0x0040, 0);

    emit window.FeatureButton(desk::Feature::Loopback)->clicked();
    EXPECT_TRUE(window.Desk().State().loopback);
    emit window.FeatureButton(desk::Feature::MicSelect)->clicked();
    EXPECT_EQ(window.FeatureButton(desk::Feature::MicSelect)->caption(), QLatin1String("MIC 2"));
    emit window.FeatureButton(desk::Feature::ThreeDee)->clicked();
    EXPECT_EQ(window.Desk().State().threeDee, 1);
}

TEST_F(LayoutWiringTest, labelsOpenTheRenameBoxWhichCommitsOnEnterAndOnLeaving) {
    const std::vector<widgets::StripLabel*> labels = {
        window.Controls(desk::Line).label,  window.Controls(desk::Cd).label,
        window.Controls(desk::Aux).label,   window.Controls(desk::Video).label,
        window.Controls(desk::Mic).label,   window.Controls(desk::Pcm).label,
        window.Controls(desk::Input).label, window.Controls(desk::Master).label};
    for (widgets::StripLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        emit label->doubleClicked();
        EXPECT_EQ(window.EditedLabel, label);
        EXPECT_FALSE(window.nameEdit->isHidden());

        window.nameEdit->setText(QStringLiteral("Synth"));
        QChar enter('\r');
        emit window.nameEdit->keyPressed(enter);
        EXPECT_EQ(label->caption(), QLatin1String("Synth"));
        EXPECT_TRUE(window.nameEdit->isHidden());
    }
    emit window.Controls(desk::Cd).label->doubleClicked();
    window.nameEdit->setText(QStringLiteral("Drums"));
    emit window.nameEdit->left();
    EXPECT_EQ(window.Controls(desk::Cd).label->caption(), QLatin1String("Drums"));
}

TEST_F(LayoutWiringTest, fileMenuItemsReachTheirCommands) {
    MenuAction(window, "LoadDefaults1")->trigger();
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(desktop.messageBox.Last().text,
              QLatin1String("ERROR: Could not load the default snapshot (Default.ovs)?"));

    MenuAction(window, "OpenSnapshot1")->trigger();
    MenuAction(window, "SaveSnapshot1")->trigger();
    MenuAction(window, "SaveSnapShotAs1")->trigger();
    const auto& calls = desktop.fileDialogs.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(calls[1].kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(calls[2].kind, FakeFileDialogs::Kind::Save);
}

} // namespace
