#include "tests/console/DeskActions.h"
#include "widgets/Knob.h"

namespace {

// Knob drags through the window's handlers, with the pointer scripted. Screen y grows downwards, so a
// movement up is a smaller y.
class DragKnobTest : public DeskActionsTest {
protected:
    static constexpr QPoint Start{300, 500};

    void Press(widgets::Knob* knob, Qt::MouseButton button = Qt::LeftButton) {
        desktop.pointer.SetPosition(Start);
        window.panMouseDown(knob, button);
    }
    // One movement report, `up` pixels above where the pointer was put back (or left, when it cannot move).
    void MoveUp(widgets::Knob* knob, int up) {
        const QPoint from = desktop.pointer.Position();
        desktop.pointer.SetPosition(from - QPoint(0, up));
        window.panMouseMove(knob);
    }
    void Release(widgets::Knob* knob, Qt::MouseButton button = Qt::LeftButton) {
        window.panMouseUp(knob, button);
    }
};

TEST_F(DragKnobTest, tenPixelsMakeOneFrameAndThePointerStaysPinned) {
    struct Case {
        const char* name;
        std::vector<int> moves; // pixels up per report; negative is down
        int frame;
        int delta;
    };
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
        window.Controls(desk::Line).knob->setInactiveGlyph(15);
        Press(window.Controls(desk::Line).knob);
        for (int up : c.moves) {
            MoveUp(window.Controls(desk::Line).knob, up);
            EXPECT_EQ(desktop.pointer.Position(), Start) << "the pointer goes back after every report";
        }
        EXPECT_EQ(window.Controls(desk::Line).knob->inactiveGlyph(), c.frame);
        EXPECT_EQ(window.Drag().knobDelta, c.delta);
        Release(window.Controls(desk::Line).knob);
        EXPECT_FALSE(desktop.pointer.IsHidden());
    }
}

TEST_F(DragKnobTest, everyReportWritesTheStripAgainEvenWithoutAFrameChange) {
    Press(window.Controls(desk::Cd).knob);
    card.clearRecords();

    MoveUp(window.Controls(desk::Cd).knob, 2);
    MoveUp(window.Controls(desk::Cd).knob, 2);
    ASSERT_EQ(window.Controls(desk::Cd).knob->inactiveGlyph(), 15);
    EXPECT_EQ(WritesTo(reg::Cd).size(), 4u);

    MoveUp(window.Controls(desk::Cd).knob, -160);
    EXPECT_EQ(window.Controls(desk::Cd).knob->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Cd) & 0x1F1F, 0x001F) << "full left: left at full level, right quietest";
    Release(window.Controls(desk::Cd).knob);
}

TEST_F(DragKnobTest, knobWithoutAFrameStartsFromFullLeft) {
    window.Controls(desk::Line).knob->setInactiveGlyph(-1);
    Press(window.Controls(desk::Line).knob);
    card.clearRecords();

    MoveUp(window.Controls(desk::Line).knob, 1);

    EXPECT_EQ(window.Controls(desk::Line).knob->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Line) & 0x1F1F, 0x001F);
    Release(window.Controls(desk::Line).knob);
}

TEST_F(DragKnobTest, hideAndShowStayPaired) {
    Press(window.Controls(desk::Master).knob);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Press(window.Controls(desk::Master)
              .knob); // a second press before any release, as a lost release would leave it
    Release(window.Controls(desk::Master).knob);
    Release(window.Controls(desk::Master).knob);

    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
    EXPECT_EQ(desktop.pointer.HideCalls(), 1);
    EXPECT_FALSE(window.Drag().knobDragging);
}

TEST_F(DragKnobTest, otherButtonsNeitherHideThePointerNorTurnTheKnob) {
    Press(window.Controls(desk::Video).knob, Qt::RightButton);
    card.clearRecords();
    MoveUp(window.Controls(desk::Video).knob, 30);
    Release(window.Controls(desk::Video).knob, Qt::RightButton);

    EXPECT_EQ(desktop.pointer.HideCalls(), 0);
    EXPECT_EQ(desktop.pointer.ShowCalls(), 0);
    EXPECT_FALSE(window.Drag().knobDragging);
    EXPECT_EQ(window.Controls(desk::Video).knob->inactiveGlyph(), 15);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(DragKnobTest, rightReleaseDoesNotEndALeftDrag) {
    Press(window.Controls(desk::Pcm).knob);
    Release(window.Controls(desk::Pcm).knob, Qt::RightButton);
    MoveUp(window.Controls(desk::Pcm).knob, 10);

    EXPECT_EQ(window.Controls(desk::Pcm).knob->inactiveGlyph(), 16);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Release(window.Controls(desk::Pcm).knob);
    EXPECT_FALSE(desktop.pointer.IsHidden());
}

TEST_F(DragKnobTest, pointerThatCannotMoveStillTurnsTheKnobByItsRelativeMovement) {
    desktop.pointer.SetCanMove(false);
    Press(window.Controls(desk::Input).knob);

    MoveUp(window.Controls(desk::Input).knob, 6);
    MoveUp(window.Controls(desk::Input).knob, 6);
    EXPECT_EQ(window.Controls(desk::Input).knob->inactiveGlyph(), 16);
    EXPECT_EQ(desktop.pointer.Position(), Start - QPoint(0, 12));
    MoveUp(window.Controls(desk::Input).knob, -25);
    EXPECT_EQ(window.Controls(desk::Input).knob->inactiveGlyph(), 14);
    EXPECT_EQ(window.Drag().knobDelta, -13);
    Release(window.Controls(desk::Input).knob);

    EXPECT_TRUE(desktop.pointer.Moves().empty()) << "nothing asks a pointer to move that cannot";
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
}

} // namespace
