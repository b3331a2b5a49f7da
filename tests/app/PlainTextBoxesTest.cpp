#include "app/ExceptionGuard.h"
#include "platform/gui/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// A typed name or a file's path is shown in a box as the person wrote it, whatever it looks like.
namespace {

using platform::MessageBox;

struct Seen {
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// How the box that `show` opens shows its text once it is up; the box is then answered.
Seen ShowAndRead(const std::function<void()>& show) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->textFormat(), box->text()};
        box->reject();
    });
    show();
    return seen;
}

const QString kTexts[] = {QStringLiteral("<h1>Big</h1>"),
                          QStringLiteral("ERROR: There is a snapshot named \"<b>Live</b>\" already?"),
                          QStringLiteral("Cannot read /home/a&b/<i>.ovs")};

TEST(PlainTextBoxesTest, theDeskBoxesShowMarkupAsText) {
    platform::QtMessageBox boxes;
    for (const QString& text : kTexts) {
        for (const MessageBox::Buttons buttons :
             {MessageBox::Buttons::Ok, MessageBox::Buttons::YesNoDefaultNo}) {
            SCOPED_TRACE(text.toStdString());
            const Seen seen =
                ShowAndRead([&] { boxes.Show(nullptr, text, QStringLiteral("Orvalo"), buttons); });
            EXPECT_EQ(seen.format, Qt::PlainText);
            EXPECT_EQ(seen.text, text);
        }
    }
}

TEST(PlainTextBoxesTest, theExceptionDisplayShowsMarkupAsText) {
    for (const QString& text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        const Seen seen = ShowAndRead([&] { app::ShowExceptionBox(text); });
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, text);
    }
}

} // namespace
