#include "widgets/Knob.h"

#include "WidgetHost.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets::Knob;

namespace {

class KnobTest : public ::testing::Test {
protected:
    void SetUp() override {
        knob = new Knob(&host.window);
        knob->setGeometry(30, 40, 24, 28);
    }

    void wheel(int delta) {
        const QPointF at(12, 14);
        QWheelEvent event(at, knob->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(knob, &event);
    }

    QImage picture() const { return knob->grab().toImage(); }

    WidgetHost host;
    Knob* knob = nullptr;
};

TEST_F(KnobTest, frameSetterFollowsTheKnobRules) {
    struct Case {
        int set;
        int expected;
    };
    // Each case starts where the one before left the knob.
    const std::vector<Case> cases = {
        {15, 15}, {20, 20}, {31, 20}, {400, 20}, {30, 30}, {0, 0}, {-5, -1}, {-1, -1}, {-30, -1}, {7, 7},
    };
    EXPECT_EQ(knob->inactiveGlyph(), 15) << "a pan knob starts centred";
    EXPECT_EQ(knob->numGlyphs(), 31);
    for (const Case& c : cases) {
        knob->setInactiveGlyph(c.set);
        EXPECT_EQ(knob->inactiveGlyph(), c.expected) << "set " << c.set;
    }
}

TEST_F(KnobTest, noFrameKeepsThePictureShownBefore) {
    knob->setInactiveGlyph(4);
    const QImage atFour = picture();
    knob->setInactiveGlyph(-1);
    EXPECT_EQ(picture(), atFour);
    knob->setInactiveGlyph(26);
    EXPECT_NE(picture(), atFour);
}

TEST_F(KnobTest, panTextSaysTheSideAndHowFar) {
    struct Case {
        int frame;
        const char* text;
    };
    const Case cases[] = {{15, "centre"},      {9, "left 40 %"}, {21, "right 40 %"}, {0, "left 100 %"},
                          {30, "right 100 %"}, {14, "left 7 %"}, {-1, "left 7 %"}}; // no frame: the picture,
                                                                                    // and so the text, stays
    for (const Case& c : cases) {
        knob->setInactiveGlyph(c.frame);
        EXPECT_EQ(knob->panText(), QLatin1String(c.text)) << c.frame;
    }
}

TEST_F(KnobTest, wheelTurnsOneFramePerNotchAndReportsOnlyTurns) {
    QSignalSpy turned(knob, &Knob::userAdjusted);
    wheel(120);
    EXPECT_EQ(knob->inactiveGlyph(), 16) << "up turns to the right";
    wheel(-240);
    EXPECT_EQ(knob->inactiveGlyph(), 14);
    wheel(60);
    EXPECT_EQ(turned.count(), 2) << "half a notch turns nothing";
    wheel(60);
    EXPECT_EQ(knob->inactiveGlyph(), 15);
    EXPECT_EQ(turned.count(), 3);

    knob->setInactiveGlyph(30);
    wheel(120);
    EXPECT_EQ(knob->inactiveGlyph(), 30);
    EXPECT_EQ(turned.count(), 3) << "no report at the right end";

    knob->setInactiveGlyph(-1);
    wheel(120);
    EXPECT_EQ(knob->inactiveGlyph(), 0) << "a knob with no frame turns onto the first one";
}

TEST_F(KnobTest, movesAndTheReleaseReachTheKnobOutsideItWhileTheButtonIsHeld) {
    ASSERT_TRUE(host.showActive());
    std::vector<std::string> log;
    QObject::connect(knob, &Knob::mouseDown, [&](Qt::MouseButton) { log.push_back("down"); });
    QObject::connect(knob, &Knob::mouseMove, [&] { log.push_back("move"); });
    QObject::connect(knob, &Knob::mouseUp, [&](Qt::MouseButton) { log.push_back("up"); });

    const QPoint onKnob = host.inWindow(knob, QPoint(12, 14));
    const QPoint outside = host.inWindow(knob, QPoint(100, 150));
    QTest::mouseMove(host.handle(), onKnob);
    log.clear();
    QTest::mousePress(host.handle(), Qt::LeftButton, Qt::NoModifier, onKnob);
    QTest::mouseMove(host.handle(), outside);
    QTest::mouseMove(host.handle(), outside + QPoint(0, -90));
    QTest::mouseRelease(host.handle(), Qt::LeftButton, Qt::NoModifier, outside + QPoint(0, -90));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "move", "move", "up"}));
}

TEST_F(KnobTest, doubleClickIsReportedThenTheSecondPressAsAPress) {
    std::vector<std::string> log;
    QObject::connect(knob, &Knob::doubleClicked, [&] { log.push_back("double"); });
    QObject::connect(knob, &Knob::mouseDown,
                     [&](Qt::MouseButton b) { log.push_back(b == Qt::LeftButton ? "down L" : "down R"); });
    QObject::connect(knob, &Knob::mouseUp, [&](Qt::MouseButton) { log.push_back("up"); });
    QTest::mouseClick(knob, Qt::LeftButton);
    QTest::mouseDClick(knob, Qt::LeftButton);
    QTest::mouseRelease(knob, Qt::LeftButton);
    QTest::mouseDClick(knob, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down L", "up", "double", "down L", "up", "down R"}));
}

TEST_F(KnobTest, neverTakesTheFocusAndShowsTheArrow) {
    auto* other = new QLineEdit(&host.window);
    other->setGeometry(100, 20, 60, 20);
    ASSERT_TRUE(host.showActive());
    other->setFocus();
    QTest::mouseClick(knob, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(knob->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(knob->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(knob->sizeHint(), QSize(24, 28));
}

} // namespace
