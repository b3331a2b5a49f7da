#include "shell/about.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AboutTest : public ::testing::Test {
protected:
    // Shows the box modally and closes it with `close` once it is up; returns the dialog's result.
    int ShowAndClose(const std::function<void()>& close) {
        QTimer::singleShot(0, &about, [&] {
            // Whatever the window system does as the box shows (framing it) is done.
            QCoreApplication::processEvents();
            shownAt = about.pos();
            shownFrame = about.frameGeometry();
            shownModal = about.isVisible() && about.isModal();
            close();
        });
        return about.exec();
    }

    TfrmAbout about;
    QPoint shownAt;
    QRect shownFrame;
    bool shownModal = false;
};

TEST_F(AboutTest, showsTheDesignedBox) {
    EXPECT_EQ(about.windowTitle(), QLatin1String("Orvalo"));
    EXPECT_EQ(about.minimumSize(), QSize(350, 177));
    EXPECT_EQ(about.maximumSize(), QSize(350, 177));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    struct Part {
        const QWidget* widget;
        const char* name;
        QRect rect;
    };
    for (const auto& [widget, name, rect] :
         {Part{about.Bevel1, "Bevel1", {8, 8, 337, 81}}, Part{about.imgIcon, "imgIcon", {16, 16, 32, 32}},
          Part{about.StaticText1, "StaticText1", {56, 16, 98, 17}},
          Part{about.StaticText2, "StaticText2", {56, 32, 271, 17}},
          Part{about.StaticText3, "StaticText3", {56, 48, 271, 17}},
          Part{about.StaticText4, "StaticText4", {56, 64, 271, 17}},
          Part{about.btnOK, "btnOK", {280, 96, 65, 25}},
          Part{about.CardText, "CardText", {8, 126, 337, 48}}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(widget->objectName(), QLatin1String(name));
        EXPECT_EQ(widget->geometry(), rect);
    }
    EXPECT_EQ(about.StaticText1->text(), QLatin1String("Orvalo v1.1"));
    EXPECT_EQ(about.StaticText4->text(), QLatin1String("SoundBlaster Live! card."));
    EXPECT_FALSE(about.StaticText2->text().isEmpty());
    EXPECT_FALSE(about.StaticText3->text().isEmpty());
    EXPECT_TRUE(about.StaticText1->font().underline());
    for (const QLabel* line : {about.StaticText2, about.StaticText3, about.StaticText4}) {
        EXPECT_FALSE(line->font().underline());
        EXPECT_FALSE(line->font().bold());
        // Every line fits its place.
        EXPECT_LE(line->sizeHint().width(), line->width()) << line->text().toStdString();
    }
    EXPECT_FALSE(about.imgIcon->pixmap().isNull());
    EXPECT_EQ(about.btnOK->text(), QLatin1String("&OK"));
}

TEST_F(AboutTest, namesTheCardItDrivesWhatItLacksAndWhoSharesIt) {
    about.ShowCard(QStringLiteral("SB Live! Value [CT4832], SigmaTel STAC9721,23 (hw:0)"),
                   {QStringLiteral("Video"), QStringLiteral("In-2-Out")},
                   QStringLiteral("PipeWire (wireplumber)"));
    EXPECT_EQ(about.CardText->text(), QLatin1String("Drives: SB Live! Value [CT4832], SigmaTel STAC9721,23 "
                                                    "(hw:0)\nThe card has no control for: Video, In-2-Out\n"
                                                    "Mixer shared with: PipeWire (wireplumber)"));
    EXPECT_LE(about.CardText->heightForWidth(about.CardText->width()), about.CardText->height())
        << "every line fits below the designed box";
    EXPECT_LE(about.CardText->geometry().bottom(), about.height());
    about.ShowCard(QStringLiteral("emulated card"), {}, {});
    EXPECT_EQ(about.CardText->text(), QLatin1String("Drives: emulated card"));
    // A name from the ALSA configuration shows as it is written.
    about.ShowCard(QStringLiteral("<h1>Studio</h1> (hw:Studio)"), {}, {});
    EXPECT_EQ(about.CardText->textFormat(), Qt::PlainText);
}

TEST_F(AboutTest, okIsTheOnlyControlThatTakesTheFocus) {
    for (const QWidget* child : about.findChildren<QWidget*>()) {
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == about.btnOK)
            << child->objectName().toStdString();
    }
    EXPECT_TRUE(about.btnOK->isDefault());
}

TEST_F(AboutTest, opensCentredFirstThenWhereItWasAndClosesAsCancel) {
    EXPECT_EQ(ShowAndClose([&] { about.btnOK->click(); }), QDialog::Rejected);
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(about.isVisible());
    // Centred as the framed box.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((shownFrame.center() - screen.center()).manhattanLength(), 2);

    about.move(40, 30);
    EXPECT_EQ(ShowAndClose([&] { about.close(); }), QDialog::Rejected);
    EXPECT_EQ(shownAt, QPoint(40, 30));
}

} // namespace
