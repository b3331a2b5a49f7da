#include "widgets/Fader.h"

#include "WidgetHost.h"
#include "widgets/FaderArt.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets::Fader;

namespace {

// The slot press's repeat, which Qt's slider keeps to its subclasses.
class WatchedFader : public Fader {
public:
    using Fader::Fader;
    using Fader::repeatAction;
};

// A 0..31 fader standing at the top, the way every strip but Emu In starts.
class FaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fader = new WatchedFader(&host.window);
        fader->setGeometry(20, 20, 21, 150);
        fader->setMaxValue(31);
        fader->setValue(31);
    }

    bool repeating() const { return fader->repeatAction() != QAbstractSlider::SliderNoAction; }

    void wheel(int delta, bool inverted = false) {
        const QPointF at(10, 75);
        QWheelEvent event(at, fader->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(fader, &event);
    }

    WidgetHost host;
    WatchedFader* fader = nullptr;
};

TEST_F(FaderTest, setValueClampsAndSignalsOnlyRealChanges) {
    struct Case {
        int set;
        int expected;
        int changes;
    };
    const std::vector<Case> cases = {
        {31, 31, 0}, {40, 31, 0}, {12, 12, 1}, {12, 12, 0}, {-3, 0, 1}, {0, 0, 0}, {1000, 31, 1},
    };
    for (const Case& c : cases) {
        QSignalSpy changed(fader, &Fader::valueChanged);
        QSignalSpy adjusted(fader, &Fader::userAdjusted);
        fader->setValue(c.set);
        EXPECT_EQ(fader->value(), c.expected) << "set " << c.set;
        EXPECT_EQ(changed.count(), c.changes) << "set " << c.set;
        EXPECT_EQ(adjusted.count(), 0) << "a value set by code is no user adjustment";
    }
}

TEST_F(FaderTest, loweringTheTopPullsTheValueDownWithOneChange) {
    QSignalSpy changed(fader, &Fader::valueChanged);
    fader->setMaxValue(15);
    EXPECT_EQ(fader->value(), 15);
    EXPECT_EQ(changed.count(), 1);
    fader->setValue(20);
    EXPECT_EQ(fader->value(), 15);
}

TEST_F(FaderTest, thumbDragFollowsThePointerAndEveryChangeSignals) {
    const QRect thumb = widgets::faderThumbRect(fader->size(), 31, 31);
    ASSERT_EQ(thumb.top(), 0);
    QSignalSpy changed(fader, &Fader::valueChanged);
    QSignalSpy adjusted(fader, &Fader::userAdjusted);

    const QPoint grip = thumb.center();
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, grip);
    EXPECT_EQ(fader->value(), 31) << "pressing on the thumb moves nothing";
    QTest::mouseMove(fader, grip + QPoint(0, 4));
    EXPECT_EQ(fader->value(), 30);
    QTest::mouseMove(fader, grip + QPoint(0, 123));
    EXPECT_EQ(fader->value(), 0);
    QTest::mouseMove(fader, grip + QPoint(0, 400));
    EXPECT_EQ(fader->value(), 0) << "the thumb stops at the bottom";
    QTest::mouseMove(fader, grip + QPoint(0, 60));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, grip + QPoint(0, 60));
    EXPECT_EQ(fader->value(), 16);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(adjusted.count(), 3);

    QTest::mouseMove(fader, grip);
    EXPECT_EQ(fader->value(), 16) << "after the release a move drags nothing";
}

TEST_F(FaderTest, slotPressStepsOnceAtOnceThenRepeatsUntilTheThumbReachesThePointer) {
    // Just below the thumb of level 28: three steps down from the top cover it.
    const QPoint below(10, widgets::faderThumbRect(fader->size(), 28, 31).bottom());
    QSignalSpy changed(fader, &Fader::valueChanged);
    QElapsedTimer clock;

    clock.start();
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(fader->value(), 30);
    EXPECT_TRUE(repeating());

    QTRY_COMPARE_WITH_TIMEOUT(fader->value(), 28, 10000);
    // Two repeats of 400 ms each; Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 2 * Fader::SlotRepeatMs * 95 / 100);
    EXPECT_FALSE(repeating()) << "the thumb stops at the first position that covers the pointer";
    EXPECT_TRUE(widgets::faderThumbRect(fader->size(), 28, 31).contains(below));
    EXPECT_EQ(changed.count(), 3) << "one change per step";
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, below);
}

TEST_F(FaderTest, slotRepeatEndsWithTheRelease) {
    fader->setValue(0);
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(fader->value(), 1) << "a press above the thumb steps up";
    EXPECT_TRUE(repeating());
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_FALSE(repeating());
}

TEST_F(FaderTest, slotRepeatStopsWhenThePointerComesOntoTheThumb) {
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 145));
    EXPECT_EQ(fader->value(), 30);
    QTest::mouseMove(fader, QPoint(10, 8));
    EXPECT_FALSE(repeating());
    EXPECT_EQ(fader->value(), 30);
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
}

TEST_F(FaderTest, keysStepAndJumpWhileFocused) {
    struct Case {
        Qt::Key key;
        int from;
        int expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Up, 10, 11},
        {Qt::Key_Down, 10, 9},
        {Qt::Key_Home, 10, 0},
        {Qt::Key_End, 10, 31},
        {Qt::Key_Up, 31, 31},
        {Qt::Key_Down, 0, 0},
        // Four steps a page, stopping at either end.
        {Qt::Key_PageUp, 10, 14},
        {Qt::Key_PageDown, 10, 6},
        {Qt::Key_PageUp, 29, 31},
        {Qt::Key_PageDown, 2, 0},
        {Qt::Key_PageUp, 31, 31},
        // A vertical fader has no use for Left and Right.
        {Qt::Key_Left, 10, 10},
        {Qt::Key_Right, 10, 10},
    };
    for (const Case& c : cases) {
        fader->setValue(c.from);
        QSignalSpy changed(fader, &Fader::valueChanged);
        QSignalSpy adjusted(fader, &Fader::userAdjusted);
        QTest::keyClick(fader, c.key);
        EXPECT_EQ(fader->value(), c.expected) << "key " << c.key << " from " << c.from;
        const int changes = c.expected != c.from ? 1 : 0;
        EXPECT_EQ(changed.count(), changes);
        EXPECT_EQ(adjusted.count(), changes);
    }
}

TEST_F(FaderTest, focusMarkShowsOnlyWhileTheKeyboardBroughtTheFocus) {
    auto* before = new QLineEdit(&host.window);
    before->setGeometry(100, 20, 60, 20);
    QWidget::setTabOrder(before, fader);
    ASSERT_TRUE(host.showActive());

    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(fader->hasFocus());
    EXPECT_TRUE(fader->focusMarkShown()) << "Tab brought the focus";

    QTest::mouseClick(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_TRUE(fader->hasFocus());
    EXPECT_FALSE(fader->focusMarkShown()) << "a press on the focused fader takes the mark away";

    before->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_FALSE(fader->focusMarkShown()) << "the mouse brought the focus";

    QTest::keyClick(fader, Qt::Key_Backtab);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(fader->hasFocus());
    EXPECT_TRUE(fader->focusMarkShown());
    const QImage marked = fader->grab().toImage();
    before->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(fader->focusMarkShown()) << "gone with the focus";
    EXPECT_NE(fader->grab().toImage(), marked) << "the mark is drawn";
}

TEST_F(FaderTest, onlyALeftPressTakesTheFocus) {
    auto* other = new QLineEdit(&host.window);
    other->setGeometry(100, 20, 60, 20);
    ASSERT_TRUE(host.showActive());
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());

    QTest::mouseClick(fader, Qt::RightButton, Qt::NoModifier, QPoint(10, 140));
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(fader->value(), 31) << "a right press does not step";
    QTest::mouseClick(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(fader->hasFocus());
    EXPECT_EQ(fader->focusPolicy(), Qt::TabFocus) << "Tab reaches the fader";
}

TEST_F(FaderTest, mouseDownIsReportedBeforeTheFaderHandlesThePress) {
    auto* other = new QLineEdit(&host.window);
    other->setGeometry(100, 20, 60, 20);
    ASSERT_TRUE(host.showActive());
    other->setFocus();
    std::vector<std::string> log;
    QObject::connect(fader, &Fader::mouseDown, [&](Qt::MouseButton) {
        log.push_back("down at " + std::to_string(fader->value()) + (fader->hasFocus() ? " focused" : ""));
    });
    QObject::connect(fader, &Fader::valueChanged,
                     [&] { log.push_back("changed to " + std::to_string(fader->value())); });
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 140));
    EXPECT_EQ(log, (std::vector<std::string>{"down at 31", "changed to 30"}));
    EXPECT_TRUE(fader->hasFocus());
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 140));
}

TEST_F(FaderTest, doubleClickIsReportedThenTheSecondPressAsAPress) {
    std::vector<std::string> log;
    QObject::connect(fader, &Fader::doubleClicked, [&] { log.push_back("double"); });
    QObject::connect(fader, &Fader::mouseDown,
                     [&](Qt::MouseButton b) { log.push_back(b == Qt::LeftButton ? "down L" : "down R"); });
    QObject::connect(fader, &Fader::mouseUp,
                     [&](Qt::MouseButton b) { log.push_back(b == Qt::LeftButton ? "up L" : "up R"); });
    const QPoint onThumb(10, 10);
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, onThumb);
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, onThumb);
    QTest::mouseDClick(fader, Qt::LeftButton, Qt::NoModifier, onThumb);
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, onThumb);
    EXPECT_EQ(log, (std::vector<std::string>{"down L", "up L", "double", "down L", "up L"}));

    log.clear();
    QTest::mouseDClick(fader, Qt::RightButton, Qt::NoModifier, onThumb);
    QTest::mouseRelease(fader, Qt::RightButton, Qt::NoModifier, onThumb);
    EXPECT_EQ(log, (std::vector<std::string>{"down R", "up R"})) << "only the left button double-clicks";
}

TEST_F(FaderTest, movesAreReportedWithAndWithoutAButton) {
    QSignalSpy moves(fader, &Fader::mouseMove);
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 50), fader->mapToGlobal(QPointF(5, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fader, &hover);
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(fader, QPoint(10, 30));
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_EQ(moves.count(), 2);
    EXPECT_TRUE(fader->hasMouseTracking());
}

TEST_F(FaderTest, wheelNotchesStepTheFaderAndFractionsAddUp) {
    fader->setValue(10);
    QSignalSpy adjusted(fader, &Fader::userAdjusted);
    wheel(120);
    EXPECT_EQ(fader->value(), 11) << "one notch up is one step louder";
    wheel(-120);
    EXPECT_EQ(fader->value(), 10);
    wheel(40);
    wheel(40);
    EXPECT_EQ(fader->value(), 10) << "two thirds of a notch move nothing yet";
    wheel(40);
    EXPECT_EQ(fader->value(), 11);
    wheel(60);
    wheel(-60);
    EXPECT_EQ(fader->value(), 11);
    wheel(-60);
    EXPECT_EQ(fader->value(), 10) << "a turn back drops the half notch left over from the other way";
    wheel(240);
    EXPECT_EQ(fader->value(), 12);
    wheel(120, true);
    EXPECT_EQ(fader->value(), 11) << "natural scrolling follows the finger";
    EXPECT_EQ(adjusted.count(), 6);

    fader->setValue(31);
    QSignalSpy changed(fader, &Fader::valueChanged);
    wheel(120);
    EXPECT_EQ(changed.count(), 0) << "nothing to report at the top";
}

TEST_F(FaderTest, screenRectCoversTheFaderInScreenCoordinates) {
    host.window.move(300, 200);
    ASSERT_TRUE(host.showActive());
    const QRect rect = fader->screenRect();
    EXPECT_EQ(rect.topLeft(), fader->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(rect.size(), QSize(21, 150));
    EXPECT_EQ(rect.x() + rect.width(), fader->mapToGlobal(QPoint(21, 0)).x()) << "right edge exclusive";
}

TEST_F(FaderTest, showsTheArrowCursorAndTheArtworkSize) {
    EXPECT_EQ(fader->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(fader->sizeHint(), QSize(21, 150));
}

} // namespace
