#include "widgets/NameEdit.h"

#include "WidgetHost.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

using widgets::NameEdit;

namespace {

class NameEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = new NameEdit(&host.window);
        box->setGeometry(20, 20, 41, 12);
        neighbour = new QLineEdit(&host.window);
        neighbour->setGeometry(100, 20, 60, 20);
    }

    bool showWithTheBoxFocused() {
        if (!host.showActive()) {
            return false;
        }
        box->setFocus();
        return box->hasFocus();
    }

    WidgetHost host;
    NameEdit* box = nullptr;
    QLineEdit* neighbour = nullptr;
};

TEST_F(NameEditTest, enterAndEscapeAreReportedAndEveryOtherKeyEdits) {
    struct Case {
        Qt::Key key;
        int returns; // so far
        int escapes;
        const char* text;
    };
    const Case cases[] = {
        {Qt::Key_Return, 1, 0, "Drums"},   {Qt::Key_Enter, 2, 0, "Drums"}, {Qt::Key_Escape, 2, 1, "Drums"},
        {Qt::Key_Backspace, 2, 1, "Drum"}, {Qt::Key_Home, 2, 1, "Drum"},   {Qt::Key_Delete, 2, 1, "rum"},
    };
    QSignalSpy returned(box, &NameEdit::returnPressed);
    QSignalSpy escaped(box, &NameEdit::escapePressed);
    box->setText(QStringLiteral("Drums"));
    for (const Case& c : cases) {
        QTest::keyClick(box, c.key);
        EXPECT_EQ(returned.count(), c.returns) << "key " << c.key;
        EXPECT_EQ(escaped.count(), c.escapes) << "key " << c.key;
        EXPECT_EQ(box->text(), QLatin1String(c.text)) << "key " << c.key;
    }
    QTest::keyClicks(box, QStringLiteral("D"));
    EXPECT_EQ(box->text(), QStringLiteral("Drum"));
}

TEST_F(NameEditTest, escapeGoesNoFurtherThanTheBox) {
    // The window under the box hears every key the box leaves to it.
    class Window : public QWidget {
    public:
        std::vector<int> keys;

    protected:
        void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
    } window;
    auto* inner = new NameEdit(&window);
    QTest::keyClick(inner, Qt::Key_Escape);
    QTest::keyClick(inner, Qt::Key_F5);
    EXPECT_EQ(window.keys, std::vector<int>{Qt::Key_F5});
}

TEST_F(NameEditTest, movingTheFocusToAnotherControlLeavesTheBox) {
    ASSERT_TRUE(showWithTheBoxFocused());
    QSignalSpy left(box, &NameEdit::left);
    QTest::mouseClick(neighbour, Qt::LeftButton);
    ASSERT_TRUE(neighbour->hasFocus());
    EXPECT_EQ(left.count(), 1) << "by mouse";

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(left.count(), 2) << "by Tab";

    box->setFocus();
    neighbour->setFocus();
    EXPECT_EQ(left.count(), 3) << "by code";
}

TEST_F(NameEditTest, hidingTheFocusedBoxIsNoLeave) {
    ASSERT_TRUE(showWithTheBoxFocused());
    QSignalSpy left(box, &NameEdit::left);
    box->hide();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(left.count(), 0);
}

TEST_F(NameEditTest, anotherWindowTakingTheFocusIsNoLeave) {
    ASSERT_TRUE(showWithTheBoxFocused());
    QSignalSpy left(box, &NameEdit::left);
    QWidget dialog;
    dialog.resize(100, 60);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(left.count(), 0);
}

TEST_F(NameEditTest, looksLikeTheDesksRenameBox) {
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xBB, 0xBB, 0xBB));
    EXPECT_EQ(box->font().pixelSize(), 9);
}

} // namespace
