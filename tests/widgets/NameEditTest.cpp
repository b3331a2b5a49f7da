#include "widgets/NameEdit.h"

#include "WidgetHost.h"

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

TEST_F(NameEditTest, theHandlerSeesEachCharacterBeforeTheBoxTypesIt) {
    std::vector<QString> textsSeen;
    QObject::connect(box, &NameEdit::keyPressed, [&](QChar& key) {
        EXPECT_EQ(key, QLatin1Char('D'));
        textsSeen.push_back(box->text());
    });
    QTest::keyClicks(box, QStringLiteral("D"));
    EXPECT_EQ(textsSeen, std::vector<QString>{QString()});
    EXPECT_EQ(box->text(), QStringLiteral("D"));
}

TEST_F(NameEditTest, aCharacterSetToZeroIsSwallowedAndAChangedOneTypedInstead) {
    QObject::connect(box, &NameEdit::keyPressed, [](QChar& key) {
        if (key == QLatin1Char('x')) {
            key = QChar(0);
        } else if (key == QLatin1Char('a')) {
            key = QLatin1Char('b');
        }
    });
    QTest::keyClicks(box, QStringLiteral("xaxc"));
    EXPECT_EQ(box->text(), QStringLiteral("bc"));
}

TEST_F(NameEditTest, controlKeysArriveAsTheirCharacterCodes) {
    std::vector<int> codes;
    QObject::connect(box, &NameEdit::keyPressed, [&](QChar& key) { codes.push_back(key.unicode()); });
    for (const Qt::Key key :
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Home}) {
        QTest::keyClick(box, key);
    }
    EXPECT_EQ(codes, (std::vector<int>{13, 13, 27, 8})) << "keys that type nothing are not reported";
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
