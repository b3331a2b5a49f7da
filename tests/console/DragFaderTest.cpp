#include "tests/console/DeskActions.h"
#include "widgets/Fader.h"
#include "widgets/FaderArt.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Drags through the fader's own mouse reports, with the pointer scripted.
class DragFaderTest : public DeskActionsTest {
protected:
    widgets::Fader* FaderOf(desk::Strip strip) const { return window.view(strip).Controls().fader; }
};

TEST_F(DragFaderTest, pointerLeavingTheFaderIsBroughtBackOntoIt) {
    // A fader of its own, placed where the rectangle is easy to reason about.
    widgets::Fader fader;
    fader.setGeometry(100, 200, 21, 150);
    ASSERT_EQ(fader.screenRect(), QRect(100, 200, 21, 150));

    struct Case {
        QPoint pointer;
        QPoint expected;
        bool moved;
    };
    const Case cases[] = {
        {{110, 250}, {110, 250}, false}, // inside
        {{100, 200}, {100, 200}, false}, // top-left corner is inside
        {{120, 349}, {120, 349}, false}, // last pixel inside
        {{130, 250}, {110, 250}, true},  // right of it: back to the middle column
        {{121, 250}, {110, 250}, true},  // the right edge is outside
        {{99, 250}, {110, 250}, true},   {{110, 190}, {110, 201}, true}, // above: just below the top edge
        {{110, 360}, {110, 349}, true},                                  // below: just above the bottom edge
        {{110, 350}, {110, 350}, true}, // exactly on the bottom edge keeps its y
        {{50, 400}, {110, 349}, true},
    };
    Helper::SliderDrag drag;
    Helper::BeginSliderDrag(drag, Qt::LeftButton, desktop.pointer);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.pointer.x() << "," << c.pointer.y());
        desktop.pointer.SetPosition(c.pointer);
        const std::size_t movesBefore = desktop.pointer.Moves().size();

        EXPECT_TRUE(Helper::ConfineSliderDrag(drag, &fader, desktop.pointer));

        EXPECT_EQ(desktop.pointer.Position(), c.expected);
        EXPECT_EQ(desktop.pointer.Moves().size() - movesBefore, c.moved ? 1u : 0u);
    }
    Helper::EndSliderDrag(drag, Qt::LeftButton, desktop.pointer);
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
}

TEST_F(DragFaderTest, leftDragHidesThePointerUntilTheRelease) {
    emit FaderOf(desk::Video)->mouseDown(Qt::LeftButton);
    EXPECT_TRUE(desktop.pointer.IsHidden());
    EXPECT_TRUE(window.view(desk::Video).FaderDrag().sliderDragging);

    emit FaderOf(desk::Video)->mouseUp(Qt::LeftButton);
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
    EXPECT_FALSE(window.view(desk::Video).FaderDrag().sliderDragging);
}

TEST_F(DragFaderTest, withoutALeftDragThePointerIsLeftAlone) {
    emit FaderOf(desk::Mic)->mouseDown(Qt::RightButton);
    desktop.pointer.SetPosition({-500, -500});
    emit FaderOf(desk::Mic)->mouseMove();
    emit FaderOf(desk::Mic)->mouseUp(Qt::RightButton);

    EXPECT_EQ(desktop.pointer.HideCalls(), 0);
    EXPECT_EQ(desktop.pointer.ShowCalls(), 0);
    EXPECT_TRUE(desktop.pointer.Moves().empty());
    EXPECT_FALSE(window.view(desk::Mic).FaderDrag().sliderDragging);
}

TEST_F(DragFaderTest, dragsThroughTheWindowConfineToTheDraggedFader) {
    emit FaderOf(desk::Master)->mouseDown(Qt::LeftButton);
    const QRect rect = window.view(desk::Master).Controls().fader->screenRect();
    desktop.pointer.SetPosition(rect.topLeft() + QPoint(-40, 30));

    emit FaderOf(desk::Master)->mouseMove();

    EXPECT_EQ(desktop.pointer.Position(), QPoint(rect.x() + rect.width() / 2, rect.y() + 30));
    emit FaderOf(desk::Master)->mouseUp(Qt::LeftButton);
}

} // namespace

namespace {

// The user's double click on a fader's thumb, through the fader's own mouse handling. The events go to the
// fader itself: the window is not on screen.
class FaderDoubleClickTest : public DeskActionsTest {
protected:
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, fader->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(fader, &event);
    }
    int DeskLevel() const { return window.session().Desk().State().strips[desk::Line].level; }

    widgets::Fader* fader = window.view(desk::Line).Controls().fader;
};

TEST_F(FaderDoubleClickTest, endsAtFullLevelAndItsSecondPressDragsFromThere) {
    window.session().Desk().SetLevel(desk::Line, 20);
    const QPoint onThumb = widgets::faderThumbRect(fader->size(), 20, 31).center();

    Send(QEvent::MouseButtonPress, onThumb);
    Send(QEvent::MouseButtonRelease, onThumb, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, onThumb);
    EXPECT_EQ(fader->value(), 31) << "the thumb left the pointer for the top, and stays there";
    EXPECT_EQ(DeskLevel(), 31);

    // The second press holds the thumb at the top: the pointer moves it from there.
    const int resetTop = widgets::faderThumbRect(fader->size(), 31, 31).top();
    Send(QEvent::MouseMove, onThumb + QPoint(0, 20));
    EXPECT_EQ(fader->value(), widgets::faderValueForThumbTop(fader->size(), resetTop + 20, 31));
    Send(QEvent::MouseButtonRelease, onThumb + QPoint(0, 20), Qt::NoButton);
    const int released = fader->value();
    EXPECT_LT(released, 31);
    Send(QEvent::MouseMove, onThumb + QPoint(0, 60), Qt::NoButton);
    EXPECT_EQ(fader->value(), released) << "the release ended the drag";
    EXPECT_EQ(DeskLevel(), released);
    EXPECT_EQ(desktop.pointer.HiddenDepth(), 0);
}

} // namespace
