#include "widgets/TextButton.h"

#include "WidgetHost.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using widgets::TextButton;

namespace {

class TextButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        button = new TextButton(QStringLiteral("3D Off"), &host.window);
        button->setGeometry(20, 20, 39, 13);
        QObject::connect(button, &TextButton::clicked, [this] { log.push_back("click"); });
        QObject::connect(button, &TextButton::mouseDown, [this](Qt::MouseButton b) {
            log.push_back(b == Qt::LeftButton ? "down L" : "down R");
        });
    }

    WidgetHost host;
    TextButton* button = nullptr;
    std::vector<std::string> log;
};

TEST_F(TextButtonTest, leftClickReportsThePressThenTheClick) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down L", "click"}));
}

TEST_F(TextButtonTest, otherButtonsOnlyReportThePress) {
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down R"}));
}

TEST_F(TextButtonTest, releasingOutsideTheButtonIsNoClick) {
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 6));
    EXPECT_EQ(log, (std::vector<std::string>{"down L"}));
}

TEST_F(TextButtonTest, everyClickOfAQuickSeriesCounts) {
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"down L", "click", "down L", "click"}));
}

TEST_F(TextButtonTest, aClickLeavesTheCheckedStateToTheDesk) {
    for (const bool checked : {false, true}) {
        button->setChecked(checked);
        QTest::mouseClick(button, Qt::LeftButton);
        button->click();
        EXPECT_EQ(button->isChecked(), checked);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"down L", "click", "click", "down L", "click", "click"}));
}

TEST_F(TextButtonTest, neverTakesTheFocus) {
    auto* other = new QLineEdit(&host.window);
    other->setGeometry(100, 20, 60, 20);
    ASSERT_TRUE(host.showActive());
    other->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(TextButtonTest, captionAndFontColourShowTheState) {
    EXPECT_EQ(button->caption(), QStringLiteral("3D Off"));
    EXPECT_EQ(button->fontColor(), QColor(0xE8, 0xE8, 0xE8)) << "light grey until told otherwise";
    const QImage before = button->grab().toImage();
    button->setFontColor(widgets::colorFromBgr(0x0077FF));
    button->setCaption(QStringLiteral("3D Hi"));
    EXPECT_EQ(button->caption(), QStringLiteral("3D Hi"));
    EXPECT_EQ(button->fontColor(), QColor(255, 119, 0));
    EXPECT_NE(button->grab().toImage(), before);
}

TEST(DeskColours, bgrValuesKeepRedInTheLowByte) {
    struct Case {
        unsigned int bgr;
        QColor color;
    };
    for (const Case& c : {Case{0x0000FF, QColor(255, 0, 0)}, Case{0x00FF00, QColor(0, 255, 0)},
                          Case{0xE8E800, QColor(0, 232, 232)}, Case{0x00E8E8, QColor(232, 232, 0)},
                          Case{0x0077FF, QColor(255, 119, 0)}, Case{0xBBBBBB, QColor(187, 187, 187)}}) {
        EXPECT_EQ(widgets::colorFromBgr(c.bgr), c.color) << std::hex << c.bgr;
    }
}

} // namespace
