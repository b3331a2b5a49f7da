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
        window.linePan->setInactiveGlyph(15);
        Press(window.linePan);
        for (int up : c.moves) {
            MoveUp(window.linePan, up);
            EXPECT_EQ(desktop.pointer.Position(), Start) << "the pointer goes back after every report";
        }
        EXPECT_EQ(window.linePan->inactiveGlyph(), c.frame);
        EXPECT_EQ(Helper::KnobDelta, c.delta);
        Release(window.linePan);
        EXPECT_FALSE(desktop.pointer.IsHidden());
    }
}

TEST_F(DragKnobTest, everyReportWritesTheStripAgainEvenWithoutAFrameChange) {
    Press(window.cdPan);
    card.clearRecords();

    MoveUp(window.cdPan, 2);
    MoveUp(window.cdPan, 2);
    ASSERT_EQ(window.cdPan->inactiveGlyph(), 15);
    EXPECT_EQ(WritesTo(reg::Cd).size(), 4u);

    MoveUp(window.cdPan, -160);
    EXPECT_EQ(window.cdPan->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Cd) & 0x1F1F, 0x001F) << "full left: left at full level, right quietest";
    Release(window.cdPan);
}

TEST_F(DragKnobTest, knobWithoutAFrameStartsFromFullLeft) {
    window.linePan->setInactiveGlyph(-1);
    Press(window.linePan);
    card.clearRecords();

    MoveUp(window.linePan, 1);

    EXPECT_EQ(window.linePan->inactiveGlyph(), 0);
    EXPECT_EQ(card.reg(reg::Line) & 0x1F1F, 0x001F);
    Release(window.linePan);
}

TEST_F(DragKnobTest, hideAndShowStayPaired) {
    Press(window.masterPan);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Press(window.masterPan); // a second press before any release, as a lost release would leave it
    Release(window.masterPan);
    Release(window.masterPan);

    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
    EXPECT_EQ(desktop.pointer.HideCalls(), 1);
    EXPECT_FALSE(Helper::KnobDragging);
}

TEST_F(DragKnobTest, otherButtonsNeitherHideThePointerNorTurnTheKnob) {
    Press(window.videoPan, Qt::RightButton);
    card.clearRecords();
    MoveUp(window.videoPan, 30);
    Release(window.videoPan, Qt::RightButton);

    EXPECT_EQ(desktop.pointer.HideCalls(), 0);
    EXPECT_EQ(desktop.pointer.ShowCalls(), 0);
    EXPECT_FALSE(Helper::KnobDragging);
    EXPECT_EQ(window.videoPan->inactiveGlyph(), 15);
    EXPECT_TRUE(card.registerWrites().empty());
}

TEST_F(DragKnobTest, rightReleaseDoesNotEndALeftDrag) {
    Press(window.pcmPan);
    Release(window.pcmPan, Qt::RightButton);
    MoveUp(window.pcmPan, 10);

    EXPECT_EQ(window.pcmPan->inactiveGlyph(), 16);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    Release(window.pcmPan);
    EXPECT_FALSE(desktop.pointer.IsHidden());
}

TEST_F(DragKnobTest, pointerThatCannotMoveStillTurnsTheKnobByItsRelativeMovement) {
    desktop.pointer.SetCanMove(false);
    Press(window.inputPan);

    MoveUp(window.inputPan, 6);
    MoveUp(window.inputPan, 6);
    EXPECT_EQ(window.inputPan->inactiveGlyph(), 16);
    EXPECT_EQ(desktop.pointer.Position(), Start - QPoint(0, 12));
    MoveUp(window.inputPan, -25);
    EXPECT_EQ(window.inputPan->inactiveGlyph(), 14);
    EXPECT_EQ(Helper::KnobDelta, -13);
    Release(window.inputPan);

    EXPECT_TRUE(desktop.pointer.Moves().empty()) << "nothing asks a pointer to move that cannot";
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
}

} // namespace
