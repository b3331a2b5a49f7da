/*
 * Exercises the controls of a console window that is never shown and checks what arrives at the
 * other end: registers written to a recording card, pointer hiding, message boxes, file dialogs or
 * the desk's state. The fixture opens the codec directly, because the activation that does so in a
 * normal start only follows a show. Tests set a control, click it or emit its signal by hand.
 * Where register writes are compared, the card's records are cleared first, so that the comparison
 * covers one action only.
 */
#include "console/LifecycleFixture.h"
#include "support/gui/DeskControls.h"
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
        window.session().Codec().Open();
        // Drops whatever opening the codec recorded, so that a test starts from an empty record.
        card.clearRecords();
    }

    // Lists the written registers in order, folding a run of writes to one register into a single
    // entry. Writes to 0x10, 0x10 give {0x10}, while 0x10, 0x12, 0x10 give three entries.
    // Comparing with a one-element list therefore allows repeated writes, but fails on no write at
    // all or on a write to any other register.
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

// One strip and the register that its fader, knob and mute share. The text only labels failures;
// the id picks the controls.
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
        widgets::Fader* fader = window.view(strip.id).Controls().fader;

        card.clearRecords();
        // Relative to the current value, so the fader really moves whatever level it starts at.
        fader->setValue(fader->value() - 3);
        EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});

        // Strips without a knob skip this part.
        if (window.view(strip.id).Controls().knob != nullptr) {
            widgets::Knob* knob = window.view(strip.id).Controls().knob;
            card.clearRecords();
            // Moves the knob off 15 first, so that the double click below has something to reset.
            // The signal is emitted by hand in place of a user's turn.
            knob->setInactiveGlyph(4);
            emit knob->userAdjusted();
            EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});

            emit knob->doubleClicked();
            EXPECT_EQ(knob->inactiveGlyph(), 15);
        }

        card.clearRecords();
        window.view(strip.id).Controls().mute->setStateOn(true);
        EXPECT_EQ(WrittenRegisters(), std::vector<std::uint8_t>{strip.reg});
        // Bit 15 is the mute bit of the register. The check above only proves that the right
        // register was written, this one that the mute was set in it.
        EXPECT_NE(card.reg(strip.reg) & 0x8000, 0);

        // Starts from the bottom, otherwise a fader already at its maximum would pass without the
        // double click doing anything.
        fader->setValue(0);
        emit fader->doubleClicked();
        EXPECT_EQ(fader->value(), fader->maxValue());
    }
}

TEST_F(LayoutWiringTest, fadersAndKnobsReportTheirMouseToTheDragHandlers) {
    for (const StripWiring& strip : kStrips) {
        SCOPED_TRACE(strip.strip);
        widgets::Fader* fader = window.view(strip.id).Controls().fader;
        emit fader->mouseDown(Qt::LeftButton);
        EXPECT_TRUE(desktop.pointer.IsHidden());
        emit fader->mouseMove();
        emit fader->mouseUp(Qt::LeftButton);
        // The depth must be back at zero, not merely lower: a hide without its matching show would
        // carry over into the next strip.
        EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);

        emit fader->userAdjusted();
        // The window itself is not on screen, so isVisible() would be false here. isVisibleTo()
        // asks whether the readout would show if the window did.
        EXPECT_TRUE(Readout(window)->isVisibleTo(&window));
        // Hidden again so that the next strip has to bring the readout up itself.
        Readout(window)->hide();

        if (window.view(strip.id).Controls().knob != nullptr) {
            widgets::Knob* knob = window.view(strip.id).Controls().knob;
            emit knob->mouseDown(Qt::LeftButton);
            EXPECT_TRUE(desktop.pointer.IsHidden());
            emit knob->mouseMove();
            emit knob->mouseUp(Qt::LeftButton);
            EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
        }
    }
}

// Switches on one solo at a time and looks at the mute of a strip that is not soloed. Each solo is
// released before the next, so every round begins with Line and CD unmuted.
TEST_F(LayoutWiringTest, solosSilenceTheOtherSoloStrips) {
    for (widgets::Switch* solo :
         {window.view(desk::Line).Controls().solo, window.view(desk::Cd).Controls().solo,
          window.view(desk::Aux).Controls().solo, window.view(desk::Video).Controls().solo,
          window.view(desk::Mic).Controls().solo, window.view(desk::Pcm).Controls().solo}) {
        SCOPED_TRACE(solo->objectName().toStdString());
        solo->setStateOn(true);
        // Line's solo mutes CD; every other solo mutes Line.
        EXPECT_TRUE(solo == window.view(desk::Line).Controls().solo
                        ? window.view(desk::Cd).Controls().mute->stateOn()
                        : window.view(desk::Line).Controls().mute->stateOn());
        solo->setStateOn(false);
        EXPECT_FALSE(window.view(desk::Line).Controls().mute->stateOn());
        EXPECT_FALSE(window.view(desk::Cd).Controls().mute->stateOn());
    }
}

TEST_F(LayoutWiringTest, recordControlsSelectTheRecordSource) {
    // Pairs a record switch with the value expected in register 0x1A, which holds the same source
    // number in both bytes: Aux is source 3, hence 0x0303.
    struct Source {
        widgets::Switch* control;
        std::uint16_t select;
    };
    for (const auto& [control, select] :
         std::vector<Source>{{window.view(desk::Mic).Controls().record, 0x0000},
                             {window.view(desk::Cd).Controls().record, 0x0101},
                             {window.view(desk::Video).Controls().record, 0x0202},
                             {window.view(desk::Aux).Controls().record, 0x0303},
                             {window.view(desk::Line).Controls().record, 0x0404}}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // 0x0606 matches none of the five expected values, so a click that writes nothing is
        // noticed, even for Mic, whose value is zero.
        card.setReg(0x1A, 0x0606);
        control->click();
        EXPECT_EQ(card.reg(0x1A), select);
        EXPECT_TRUE(control->stateOn());
        // Puts the register back to the unmatched value. The switch is already on by now, so this
        // also shows that pressing a selected source writes it again.
        card.setReg(0x1A, 0x0606);
        emit control->mouseDown(Qt::RightButton);
        EXPECT_EQ(card.reg(0x1A), select) << "another mouse button selects as well";
    }

    // The mixes ask first: the fake box answers No.
    for (widgets::TextButton* mix :
         {FeatureButton(window, desk::Feature::StereoMix), FeatureButton(window, desk::Feature::MonoMix)}) {
        // The fake keeps earlier boxes, so they are cleared to let each mix account for exactly
        // one.
        desktop.messageBox.Clear();
        emit mix->mouseDown(Qt::RightButton);
        ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
        EXPECT_EQ(desktop.messageBox.Last().buttons, platform::MessageBox::Buttons::YesNoDefaultNo);
    }
}

TEST_F(LayoutWiringTest, featureControlsReachTheirHandlers) {
    window.view(desk::Input).Controls().mute->setStateOn(true);
    EXPECT_NE(card.reg(0x1C) & 0x8000, 0);
    MicBoost(window)->setStateOn(true);
    // The boost is a single bit, 0x0040, in the register that also carries the Mic strip's level
    // and mute.
    EXPECT_NE(card.reg(0x0E) & 0x0040, 0);

    emit FeatureButton(window, desk::Feature::Loopback)->clicked();
    EXPECT_TRUE(window.session().Desk().State().loopback);
    emit FeatureButton(window, desk::Feature::MicSelect)->clicked();
    EXPECT_EQ(FeatureButton(window, desk::Feature::MicSelect)->caption(), QLatin1String("MIC 2"));
    emit FeatureButton(window, desk::Feature::ThreeDee)->clicked();
    EXPECT_EQ(window.session().Desk().State().threeDee, 1);
}

// All labels share one rename field. The loop commits with Enter for every strip; the part after
// it commits by leaving the field.
TEST_F(LayoutWiringTest, labelsOpenTheRenameBoxWhichCommitsOnEnterAndOnLeaving) {
    for (const desk::StripRow& row : desk::Strips) {
        widgets::StripLabel* label = window.view(row.strip).Controls().label;
        SCOPED_TRACE(label->objectName().toStdString());
        emit label->doubleClicked();
        // isHidden() reads the field's own flag, which works although the window is not shown.
        EXPECT_FALSE(RenameField(window)->isHidden());
        EXPECT_EQ(RenameField(window)->text(), label->caption());

        RenameField(window)->setText(QStringLiteral("Synth"));
        emit RenameField(window)->returnPressed();
        EXPECT_EQ(label->caption(), QLatin1String("Synth"));
        EXPECT_TRUE(RenameField(window)->isHidden());
    }
    // CD is called "Synth" after the loop, so finding "Drums" proves that leaving the field stored
    // the new text.
    emit window.view(desk::Cd).Controls().label->doubleClicked();
    RenameField(window)->setText(QStringLiteral("Drums"));
    emit RenameField(window)->left();
    EXPECT_EQ(window.view(desk::Cd).Controls().label->caption(), QLatin1String("Drums"));
}

TEST_F(LayoutWiringTest, fileMenuItemsReachTheirCommands) {
    // The program folder holds only Last.ovs, so loading the defaults fails, and the error box
    // shows that the command ran.
    MenuAction(window, "LoadDefaults1")->trigger();
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(desktop.messageBox.Last().text,
              QLatin1String("ERROR: Could not load the default snapshot (Default.ovs)?"));

    MenuAction(window, "OpenSnapshot1")->trigger();
    MenuAction(window, "SaveSnapshot1")->trigger();
    MenuAction(window, "SaveSnapShotAs1")->trigger();
    const auto& calls = desktop.fileDialogs.Calls();
    // Three dialogs for three commands: with no snapshot opened, a plain save has no file name to
    // use and asks for one as well. The size is asserted before the calls are indexed.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, FakeFileDialogs::Kind::Open);
    EXPECT_EQ(calls[1].kind, FakeFileDialogs::Kind::Save);
    EXPECT_EQ(calls[2].kind, FakeFileDialogs::Kind::Save);
}

} // namespace
