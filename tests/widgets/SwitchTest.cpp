#include "widgets/Switch.h"

#include "WidgetHost.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets::Switch;

namespace {

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        other = new QLineEdit(&host.window);
        other->setGeometry(100, 20, 60, 20);
        mute = new Switch(Switch::Kind::Mute, &host.window);
        mute->setGeometry(20, 20, 21, 21);
        QObject::connect(mute, &Switch::switchedOn,
                         [this] { log.push_back(mute->hasFocus() ? "on focused" : "on"); });
        QObject::connect(mute, &Switch::switchedOff, [this] { log.push_back("off"); });
        QObject::connect(mute, &Switch::mouseDown, [this](Qt::MouseButton b) {
            log.push_back(b == Qt::LeftButton ? "down L" : "down R");
        });
    }

    bool showWithFocusElsewhere() {
        if (!host.showActive()) {
            return false;
        }
        other->setFocus();
        return other->hasFocus();
    }

    WidgetHost host;
    QLineEdit* other = nullptr;
    Switch* mute = nullptr;
    std::vector<std::string> log;
};

TEST_F(SwitchTest, settingTheStateSignalsOnlyChanges) {
    EXPECT_FALSE(mute->stateOn()) << "every switch starts off";
    mute->setStateOn(false);
    mute->setStateOn(true);
    mute->setStateOn(true);
    mute->setStateOn(false);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
}

TEST_F(SwitchTest, leftPressFocusesTogglesThenReportsThePress) {
    ASSERT_TRUE(showWithFocusElsewhere());
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"on focused", "down L"}));
    EXPECT_TRUE(mute->stateOn());
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_FALSE(mute->stateOn());
}

TEST_F(SwitchTest, clickWithoutThePointerTogglesAndReportsALeftPressButLeavesTheFocus) {
    ASSERT_TRUE(showWithFocusElsewhere());
    mute->click();
    EXPECT_EQ(log, (std::vector<std::string>{"on", "down L"}));
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(SwitchTest, focusMarkShowsAfterTabNotAfterAPress) {
    QWidget::setTabOrder(other, mute);
    ASSERT_TRUE(showWithFocusElsewhere());
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(mute->hasFocus());
    EXPECT_TRUE(mute->focusMarkShown());
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_FALSE(mute->focusMarkShown());
    other->setFocus();
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_TRUE(mute->hasFocus());
    EXPECT_FALSE(mute->focusMarkShown());
}

TEST_F(SwitchTest, otherButtonsOnlyReportThePress) {
    ASSERT_TRUE(showWithFocusElsewhere());
    QTest::mouseClick(mute, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down R"}));
    EXPECT_FALSE(mute->stateOn());
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(SwitchTest, doubleClickTogglesTwiceLikeTwoPresses) {
    QTest::mouseClick(mute, Qt::LeftButton);
    QTest::mouseDClick(mute, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"on", "down L", "off", "down L"}));
}

TEST_F(SwitchTest, spaceTogglesAFocusedSwitchWithoutAPress) {
    ASSERT_TRUE(showWithFocusElsewhere());
    QTest::keyClick(host.handle(), Qt::Key_Tab);
    ASSERT_TRUE(mute->hasFocus()) << "Tab reaches the switch";
    QTest::keyClick(mute, Qt::Key_Space);
    EXPECT_TRUE(mute->stateOn());
    QTest::simulateEvent(mute, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    EXPECT_TRUE(mute->stateOn()) << "a held bar toggles once";
    QTest::keyClick(mute, Qt::Key_Space);
    EXPECT_FALSE(mute->stateOn());
    EXPECT_EQ(log, (std::vector<std::string>{"on focused", "off"}));
}

TEST(SwitchKinds, eachKindHasTheSizeOfItsPictures) {
    struct Case {
        Switch::Kind kind;
        QSize size;
    };
    for (const Case& c : {Case{Switch::Kind::Mute, {21, 21}}, Case{Switch::Kind::Solo, {20, 21}},
                          Case{Switch::Kind::Record, {20, 21}}, Case{Switch::Kind::Boost, {20, 21}}}) {
        Switch control(c.kind);
        EXPECT_EQ(control.kind(), c.kind);
        EXPECT_EQ(control.sizeHint(), c.size);
    }
}

} // namespace
