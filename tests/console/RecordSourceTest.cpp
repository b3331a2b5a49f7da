/*
 * Checks how the seven record controls, five strip switches and two mix buttons, choose the desk's
 * record source. Each test clicks, presses a key or calls the desk, then compares two things: the
 * values written to the record select register and the string from Selected, which reads the state
 * back from the controls. A mix chosen from an input has to pass a feedback warning first, which
 * the fake message box answers. The records of card and box are cleared after set-up steps, so the
 * checks see just what follows.
 */
#include "support/gui/DeskControls.h"
#include "tests/console/DeskActions.h"
#include "tests/console/StripControl.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QTest>
#include <string>

namespace {

// The number is in blue, green, red order, so red is the lowest byte.
const QColor Red = widgets::colorFromBgr(0x0000FF);
const QColor LightGrey = widgets::colorFromBgr(0xE8E8E8);
const QString FeedbackWarning = QStringLiteral("WARNING: This could cause a feedback loop, continue?");

class RecordSourceTest : public DeskActionsTest {
protected:
    // Which of the seven record controls show themselves selected, in the order line, cd, aux, video, mic,
    // ST, MO; a mix button counts as selected only when its colour and the desk's record source both say so.
    std::string Selected() const {
        // One character for each control: with Video selected alone the string is 0001000, with ST
        // alone 0000010.
        std::string shown;
        for (widgets::Switch* sw :
             {window.view(desk::Line).Controls().record, window.view(desk::Cd).Controls().record,
              window.view(desk::Aux).Controls().record, window.view(desk::Video).Controls().record,
              window.view(desk::Mic).Controls().record}) {
            shown += sw->stateOn() ? '1' : '0';
        }
        for (const auto& [feature, source] : {std::pair{desk::Feature::StereoMix, desk::StereoMixSource},
                                              std::pair{desk::Feature::MonoMix, desk::MonoMixSource}}) {
            const widgets::TextButton* mix = FeatureButton(window, feature);
            const bool selected = window.session().Desk().State().recordSource == source;
            const bool red = mix->fontColor() == Red && selected;
            const bool grey = mix->fontColor() == LightGrey && !selected;
            // Button and desk must agree. A red button whose mix is not the source, or a grey one
            // whose mix is, gives a question mark, which matches no expected string.
            shown += red ? '1' : grey ? '0' : '?';
        }
        return shown;
    }
    // Writes to other registers are left out, so a test may compare the whole list.
    std::vector<std::uint16_t> SourceWrites() const { return WritesTo(reg::RecordSelect); }
};

TEST_F(RecordSourceTest, clickOnARecordSwitchSelectsItAlone) {
    struct Case {
        StripControl<widgets::Switch> control;
        std::uint16_t written;
        const char* selected;
    };
    // The register holds a source number for each channel, left in the high byte and right in the
    // low one, and a click sets both alike: Line is 4, hence 0x0404. Mic comes twice to show that
    // a click on the selected switch writes again and leaves it on.
    const Case cases[] = {
        {{desk::Line, &console::StripControls::record}, 0x0404, "1000000"},
        {{desk::Cd, &console::StripControls::record}, 0x0101, "0100000"},
        {{desk::Aux, &console::StripControls::record}, 0x0303, "0010000"},
        {{desk::Video, &console::StripControls::record}, 0x0202, "0001000"},
        {{desk::Mic, &console::StripControls::record}, 0x0000, "0000100"},
        {{desk::Mic, &console::StripControls::record}, 0x0000, "0000100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // Without this the writes of earlier rows would still be in the list, which must hold this
        // click's single value.
        card.clearRecords();
        QTest::mouseClick(c.control.of(window), Qt::LeftButton);
        EXPECT_EQ(SourceWrites(), std::vector<std::uint16_t>{c.written});
        EXPECT_EQ(Selected(), c.selected);
    }
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(RecordSourceTest, rightClickSelectsLikeALeftClick) {
    QTest::mouseClick(window.view(desk::Cd).Controls().record, Qt::LeftButton);
    card.clearRecords();

    QTest::mouseClick(window.view(desk::Video).Controls().record, Qt::RightButton);
    EXPECT_EQ(SourceWrites(), std::vector<std::uint16_t>{0x0202});
    EXPECT_EQ(Selected(), "0001000");

    // The switch is already selected here, and a second click must not toggle it off.
    QTest::mouseClick(window.view(desk::Video).Controls().record, Qt::RightButton);
    EXPECT_EQ(SourceWrites(), (std::vector<std::uint16_t>{0x0202, 0x0202}));
    EXPECT_EQ(Selected(), "0001000");
}

TEST_F(RecordSourceTest, spaceOnARecordSwitchSelectsItAsAClickDoes) {
    QTest::mouseClick(window.view(desk::Line).Controls().record, Qt::LeftButton);
    card.clearRecords();

    QTest::keyClick(window.view(desk::Aux).Controls().record, Qt::Key_Space);
    EXPECT_EQ(SourceWrites(), std::vector<std::uint16_t>{0x0303});
    EXPECT_EQ(Selected(), "0010000");

    QTest::keyClick(window.view(desk::Aux).Controls().record, Qt::Key_Space);
    EXPECT_EQ(SourceWrites(), (std::vector<std::uint16_t>{0x0303, 0x0303}));
    EXPECT_EQ(Selected(), "0010000") << "a switch never shows off while it is the record source";

    QTest::mouseClick(window.view(desk::Mic).Controls().record, Qt::LeftButton);
    // The records were not cleared between the steps, so the list holds both presses of Space and
    // then the click on Mic.
    EXPECT_EQ(SourceWrites(), (std::vector<std::uint16_t>{0x0303, 0x0303, 0x0000}));
    EXPECT_EQ(Selected(), "0000100");
}

TEST_F(RecordSourceTest, mixFromAnInputAsksFirstAndNoChangesNothing) {
    QTest::mouseClick(window.view(desk::Line).Controls().record, Qt::LeftButton);
    card.clearRecords();
    // The answer is queued before the click, because the question is asked and answered while the
    // click is handled.
    desktop.messageBox.AnswerNext(platform::MessageBox::Answer::No);

    QTest::mouseClick(FeatureButton(window, desk::Feature::StereoMix), Qt::LeftButton);

    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    const FakeMessageBox::Box& box = desktop.messageBox.Last();
    EXPECT_EQ(box.text, FeedbackWarning);
    EXPECT_EQ(box.caption, "Orvalo");
    EXPECT_EQ(box.buttons, platform::MessageBox::Buttons::YesNoDefaultNo);
    EXPECT_EQ(box.owner, &window);
    // A refused question must leave the register untouched, not write Line back.
    EXPECT_TRUE(SourceWrites().empty());
    EXPECT_EQ(Selected(), "1000000");
}

TEST_F(RecordSourceTest, mixFromAnInputAnsweredYesSelectsTheMix) {
    QTest::mouseClick(window.view(desk::Line).Controls().record, Qt::LeftButton);
    card.clearRecords();
    desktop.messageBox.AnswerNext(platform::MessageBox::Answer::Yes);

    QTest::mouseClick(FeatureButton(window, desk::Feature::StereoMix), Qt::LeftButton);

    EXPECT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(SourceWrites(), std::vector<std::uint16_t>{0x0505});
    // Beside the log of writes, the register itself must end up holding the mix.
    EXPECT_EQ(card.reg(reg::RecordSelect), 0x0505);
    EXPECT_EQ(Selected(), "0000010");
}

TEST_F(RecordSourceTest, movingBetweenTheMixesAsksNothing) {
    // Yes lets the set-up click pass the warning, so that the moves under test start from a mix.
    desktop.messageBox.AnswerNext(platform::MessageBox::Answer::Yes);
    QTest::mouseClick(FeatureButton(window, desk::Feature::StereoMix), Qt::LeftButton);
    card.clearRecords();
    // Forgets any question of the set-up; the check for no boxes below then speaks of the later
    // clicks alone.
    desktop.messageBox.Clear();

    QTest::mouseClick(FeatureButton(window, desk::Feature::MonoMix), Qt::LeftButton);
    EXPECT_EQ(Selected(), "0000001");
    QTest::mouseClick(FeatureButton(window, desk::Feature::MonoMix), Qt::RightButton);
    EXPECT_EQ(Selected(), "0000001");

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_EQ(SourceWrites(), (std::vector<std::uint16_t>{0x0606, 0x0606}));

    QTest::mouseClick(window.view(desk::Video).Controls().record, Qt::LeftButton);
    EXPECT_EQ(Selected(), "0001000");
}

TEST_F(RecordSourceTest, snapshotSelectionOfAMixAsksNothing) {
    // The desk is called directly, past the button. The question belongs to the click, so a source
    // set this way goes through without one.
    window.session().Desk().SelectRecordSource(desk::StereoMixSource);

    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
    EXPECT_EQ(SourceWrites(), std::vector<std::uint16_t>{0x0505});
    EXPECT_EQ(Selected(), "0000010");
}

TEST_F(RecordSourceTest, aSnapshotsSourceNumberShowsOnItsControlAndAnyOtherOnLine) {
    struct Case {
        int stored;
        const char* selected;
    };
    // The stored numbers follow the register, not the order of the string: 3 is Aux, which stands
    // third, and 0 is Mic, which stands fifth. Numbers outside 0 to 6, here 7 and -1, fall back to
    // Line.
    const Case cases[] = {{0, "0000100"}, {1, "0100000"}, {2, "0001000"}, {3, "0010000"}, {4, "1000000"},
                          {5, "0000010"}, {6, "0000001"}, {7, "1000000"}, {-1, "1000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // As the snapshot reader selects what a file holds.
        window.session().Desk().SelectRecordSource(desk::DeskSourceFor(c.stored));
        EXPECT_EQ(Selected(), c.selected);
    }
}

} // namespace
