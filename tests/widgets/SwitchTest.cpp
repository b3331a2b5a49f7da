#include "widgets/Switch.h"

#include "WidgetHost.h"

#include <QButtonGroup>
#include <QKeyEvent>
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
        QObject::connect(mute, &Switch::toggled, [this](bool on) {
            log.push_back(on ? (mute->hasFocus() ? "on focused" : "on") : "off");
        });
        QObject::connect(mute, &Switch::pressed, [this] { log.push_back("pressed"); });
        QObject::connect(mute, &Switch::clicked, [this] { log.push_back("clicked"); });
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
    QTest::mousePress(mute, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"on focused", "pressed", "down L"})) << "toggled on the press";
    QTest::mouseRelease(mute, Qt::LeftButton);
    EXPECT_EQ(log.back(), "clicked");
    EXPECT_TRUE(mute->stateOn()) << "the release toggles nothing";
    EXPECT_TRUE(mute->stateOn());
    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_FALSE(mute->stateOn());
}

TEST_F(SwitchTest, clickWithoutThePointerTogglesOnceButLeavesTheFocus) {
    ASSERT_TRUE(showWithFocusElsewhere());
    mute->click();
    EXPECT_EQ(log, (std::vector<std::string>{"on", "pressed", "clicked"}));
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(SwitchTest, aPressThatLeavesAndComesBackTogglesOnce) {
    QTest::mousePress(mute, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(mute, QPoint(60, 10), 0);
    QTest::mouseMove(mute, QPoint(10, 10), 0);
    QTest::mouseRelease(mute, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(log, (std::vector<std::string>{"on", "pressed", "down L", "clicked"}));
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
    EXPECT_EQ(log,
              (std::vector<std::string>{"on", "pressed", "down L", "clicked", "off", "pressed", "down L"}));
}

TEST_F(SwitchTest, spaceTogglesAFocusedSwitchWithoutAPress) {
    ASSERT_TRUE(showWithFocusElsewhere());
    QTest::keyClick(host.handle(), Qt::Key_Tab);
    ASSERT_TRUE(mute->hasFocus()) << "Tab reaches the switch";
    QTest::keyPress(mute, Qt::Key_Space);
    EXPECT_TRUE(mute->stateOn()) << "toggled as the bar goes down";
    QTest::simulateEvent(mute, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QTest::keyRelease(mute, Qt::Key_Space);
    EXPECT_TRUE(mute->stateOn()) << "a held bar toggles once";
    QTest::keyClick(mute, Qt::Key_Space);
    EXPECT_FALSE(mute->stateOn());
    EXPECT_EQ(log,
              (std::vector<std::string>{"on focused", "pressed", "clicked", "off", "pressed", "clicked"}));
}

TEST_F(SwitchTest, arrowKeysAreLeftToTheWindow) {
    auto* second = new Switch(Switch::Kind::Record, &host.window);
    second->setGeometry(50, 20, 20, 21);
    QButtonGroup group;
    group.addButton(mute);
    group.addButton(second);
    ASSERT_TRUE(showWithFocusElsewhere());
    mute->setFocus(Qt::TabFocusReason);
    mute->setStateOn(true);
    log.clear();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(mute, &press);
        EXPECT_FALSE(press.isAccepted()) << "key " << key;
    }
    EXPECT_TRUE(mute->hasFocus()) << "the focus stays";
    EXPECT_TRUE(log.empty()) << "and the group's choice with it";
}

TEST_F(SwitchTest, tabVisitsEverySwitchOfAGroup) {
    auto* second = new Switch(Switch::Kind::Record, &host.window);
    second->setGeometry(50, 20, 20, 21);
    auto* third = new Switch(Switch::Kind::Record, &host.window);
    third->setGeometry(80, 20, 20, 21);
    QButtonGroup group;
    for (Switch* sw : {mute, second, third}) {
        group.addButton(sw);
    }
    QWidget::setTabOrder(other, mute);
    QWidget::setTabOrder(mute, second);
    QWidget::setTabOrder(second, third);
    ASSERT_TRUE(showWithFocusElsewhere());
    second->setStateOn(true);
    for (Switch* expected : {mute, second, third}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
}

TEST(SwitchGroup, anExclusiveGroupKeepsOneChoiceThatAPressNeverClears) {
    WidgetHost host;
    Switch first(Switch::Kind::Record, &host.window);
    Switch second(Switch::Kind::Record, &host.window);
    second.move(30, 0);
    QButtonGroup group;
    group.addButton(&first, 4);
    group.addButton(&second, 1);
    std::vector<int> pressed;
    QObject::connect(&group, &QButtonGroup::idPressed, [&](int id) { pressed.push_back(id); });

    QTest::mouseClick(&first, Qt::LeftButton);
    EXPECT_TRUE(first.stateOn());
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_TRUE(second.stateOn());
    EXPECT_FALSE(first.stateOn()) << "one at a time";
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_TRUE(second.stateOn()) << "a press on the chosen one leaves it chosen";
    EXPECT_EQ(pressed, (std::vector<int>{4, 1, 1})) << "every press is reported, the last one too";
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
