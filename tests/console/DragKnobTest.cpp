/*
 * Drives a strip's knob through its mouse signals with a scripted pointer, then checks the frame
 * shown, the drag's running total and the register written. A left press hides the pointer and
 * starts a drag, each movement report adds its vertical distance to the total and puts the pointer
 * back if it can be moved, and the release shows it again. Ten pixels make one frame, counted from
 * the frame at the press and held within 0 to 30.
 */
#include "tests/console/DeskActions.h"
#include "widgets/Knob.h"

namespace {

// Knob drags through the knob's own mouse reports, with the pointer scripted. Screen y grows downwards, so a
// movement up is a smaller y.
class DragKnobTest : public DeskActionsTest {
protected:
    static constexpr QPoint Start{300, 500};

    // The pointer is placed before the signal because the drag pins it to where it is at the
    // press. SetPosition plays the user's hand and does not count among Moves().
    void Press(desk::Strip strip, Qt::MouseButton button = Qt::LeftButton) {
        desktop.pointer.SetPosition(Start);
        emit window.view(strip).Controls().knob->mouseDown(button);
    }
    // One movement report, `up` pixels above where the pointer was put back (or left, when it cannot move).
    void MoveUp(desk::Strip strip, int up) {
        const QPoint from = desktop.pointer.Position();
        desktop.pointer.SetPosition(from - QPoint(0, up));
        emit window.view(strip).Controls().knob->mouseMove();
    }
    void Release(desk::Strip strip, Qt::MouseButton button = Qt::LeftButton) {
        emit window.view(strip).Controls().knob->mouseUp(button);
    }
};

TEST_F(DragKnobTest, tenPixelsMakeOneFrameAndThePointerStaysPinned) {
    struct Case {
        const char* name;
        std::vector<int> moves; // pixels up per report; negative is down
        int frame;
        int delta;
    };
    // The frame moves by total / 10, cut toward zero: -15 gives -1, so 15 becomes 14. A report
    // that pushes outwards from an end already reached is dropped, but the one that reaches the
    // end counts in full. So {100, 50, 20, 30} stops at 150, while {70, 70, 50} goes from 140 to
    // 190, and 40 down from there is 150, still frame 30.
    const Case cases[] = {
        {"9 px up is not yet a frame", {9}, 15, 9},
        {"10 px up", {10}, 16, 10},
        {"10 px down", {-10}, 14, -10},
        {"9 px down truncates toward zero", {-9}, 15, -9},
        {"15 px down is one frame", {-15}, 14, -15},
        {"small steps add up", {3, 3, 4}, 16, 10},
        {"150 px up reaches the end", std::vector<int>(15, 10), 30, 150},
        {"pushing past the end is not counted", {100, 50, 20, 30}, 30, 150},
        {"and turning back starts at once", {100, 50, 20, 30, -10}, 29, 140},
        {"pushing below frame 0 is not counted", {-100, -50, -30}, 0, -150},
        {"and turning up starts at once", {-100, -50, -30, 10}, 1, -140},
        {"jump past the end in one report", {70, 70, 50}, 30, 190},
        {"coming back from the jump", {70, 70, 50, -40}, 30, 150},
        {"and one more frame down", {70, 70, 50, -40, -10}, 29, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one knob, which would otherwise start from the last case's frame. The
        // total needs no reset, as each press starts it from zero.
        window.view(desk::Line).Controls().knob->setInactiveGlyph(15);
        Press(desk::Line);
        for (int up : c.moves) {
            MoveUp(desk::Line, up);
            EXPECT_EQ(desktop.pointer.Position(), Start) << "the pointer goes back after every report";
        }
        EXPECT_EQ(window.view(desk::Line).Controls().knob->inactiveGlyph(), c.frame);
        EXPECT_EQ(window.view(desk::Line).KnobDrag().knobDelta, c.delta);
        Release(desk::Line);
        EXPECT_FALSE(desktop.pointer.IsHidden());
    }
}

TEST_F(DragKnobTest, everyReportWritesTheStripAgainEvenWithoutAFrameChange) {
    Press(desk::Cd);
    card.clearRecords();

    MoveUp(desk::Cd, 2);
    MoveUp(desk::Cd, 2);
    ASSERT_EQ(window.view(desk::Cd).Controls().knob->inactiveGlyph(), 15);
    // Four pixels in all are short of a frame, yet the two reports still make four writes.
    EXPECT_EQ(WritesTo(reg::Cd).size(), 4u);

    MoveUp(desk::Cd, -160);
    EXPECT_EQ(window.view(desk::Cd).Controls().knob->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Cd) & 0x1F1F, 0x001F) << "full left: left at full level, right quietest";
    Release(desk::Cd);
}

TEST_F(DragKnobTest, knobWithoutAFrameStartsFromFullLeft) {
    window.view(desk::Line).Controls().knob->setInactiveGlyph(-1);
    Press(desk::Line);
    card.clearRecords();

    // One pixel is short of a frame, so the 0 below comes from where the drag starts, not from the
    // distance.
    MoveUp(desk::Line, 1);

    EXPECT_EQ(window.view(desk::Line).Controls().knob->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Line) & 0x1F1F, 0x001F);
    Release(desk::Line);
}

TEST_F(DragKnobTest, hideAndShowStayPaired) {
    Press(desk::Master);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Press(desk::Master); // a second press before any release, as a lost release would leave it
    Release(desk::Master);
    Release(desk::Master);

    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
    // One hide and a depth of 0 show that the second press did not hide again and the second
    // release did not show again.
    EXPECT_EQ(desktop.pointer.HideCalls(), 1);
    EXPECT_FALSE(window.view(desk::Master).KnobDrag().knobDragging);
}

TEST_F(DragKnobTest, otherButtonsNeitherHideThePointerNorTurnTheKnob) {
    Press(desk::Video, Qt::RightButton);
    card.clearRecords();
    MoveUp(desk::Video, 30);
    Release(desk::Video, Qt::RightButton);

    EXPECT_EQ(desktop.pointer.HideCalls(), 0);
    EXPECT_EQ(desktop.pointer.ShowCalls(), 0);
    EXPECT_FALSE(window.view(desk::Video).KnobDrag().knobDragging);
    EXPECT_EQ(window.view(desk::Video).Controls().knob->inactiveGlyph(), 15);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(DragKnobTest, rightReleaseDoesNotEndALeftDrag) {
    Press(desk::Pcm);
    Release(desk::Pcm, Qt::RightButton);
    MoveUp(desk::Pcm, 10);

    EXPECT_EQ(window.view(desk::Pcm).Controls().knob->inactiveGlyph(), 16);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Release(desk::Pcm);
    EXPECT_FALSE(desktop.pointer.IsHidden());
}

TEST_F(DragKnobTest, pointerThatCannotMoveStillTurnsTheKnobByItsRelativeMovement) {
    desktop.pointer.SetCanMove(false);
    Press(desk::Input);

    MoveUp(desk::Input, 6);
    MoveUp(desk::Input, 6);
    EXPECT_EQ(window.view(desk::Input).Controls().knob->inactiveGlyph(), 16);
    EXPECT_EQ(desktop.pointer.Position(), Start - QPoint(0, 12));
    MoveUp(desk::Input, -25);
    // Each report is measured from the one before: 6 + 6 - 25 = -13, one frame down. Measured from
    // the press, the reports would add 6, 12 and -13 to 5, and the knob would show 15.
    EXPECT_EQ(window.view(desk::Input).Controls().knob->inactiveGlyph(), 14);
    EXPECT_EQ(window.view(desk::Input).KnobDrag().knobDelta, -13);
    Release(desk::Input);

    EXPECT_TRUE(desktop.pointer.Moves().empty()) << "nothing asks a pointer to move that cannot";
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
}

} // namespace
