#include "widgets/LevelReadout.h"

#include "WidgetHost.h"

#include <gtest/gtest.h>

using widgets::formatDecibels;
using widgets::LevelReadout;

namespace {

TEST(LevelReadout, decibelsShowOneDecimalAndASignAwayFromZero) {
    struct Case {
        double decibels;
        const char* text;
    };
    for (const Case& c :
         {Case{12.0, "+12.0 dB"}, Case{-34.5, "-34.5 dB"}, Case{0.0, "0.0 dB"}, Case{-0.0, "0.0 dB"},
          Case{1.5, "+1.5 dB"}, Case{-46.5, "-46.5 dB"}, Case{32.0, "+32.0 dB"}, Case{-0.04, "0.0 dB"}}) {
        EXPECT_EQ(formatDecibels(c.decibels), QString::fromLatin1(c.text)) << c.decibels;
    }
}

TEST(LevelReadout, showsCentredAboveItsAnchorThenHidesByItself) {
    WidgetHost host;
    auto* fader = new QWidget(&host.window);
    fader->setGeometry(40, 106, 21, 150);
    auto* readout = new LevelReadout(&host.window);
    ASSERT_TRUE(host.showActive());
    EXPECT_FALSE(readout->isVisible());

    readout->showFor(fader, QStringLiteral("-3.0 dB"));
    EXPECT_TRUE(readout->isVisible());
    EXPECT_EQ(readout->text(), QStringLiteral("-3.0 dB"));
    EXPECT_LT(readout->geometry().bottom(), fader->geometry().top());
    EXPECT_LE(std::abs(readout->geometry().center().x() - fader->geometry().center().x()), 1);
    EXPECT_TRUE(readout->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks go to the desk below";

    QTRY_VERIFY_WITH_TIMEOUT(!readout->isVisible(), LevelReadout::HideDelayMs * 3);
}

TEST(LevelReadout, goesBelowAnAnchorAtTheTopAndStaysInsideTheWindow) {
    WidgetHost host;
    auto* fader = new QWidget(&host.window);
    fader->setGeometry(0, 2, 10, 40);
    auto* readout = new LevelReadout(&host.window);
    readout->showFor(fader, QStringLiteral("+12.0 dB"));
    EXPECT_GT(readout->geometry().top(), fader->geometry().bottom());
    EXPECT_EQ(readout->geometry().left(), 0);
}

} // namespace
