#include "console/CardMenu.h"

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/choice/CardChoice.h"
#include "driver/choice/DriverTable.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/core/TestAlsaCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The Card menu with two cards, the emulated card and the test ALSA card: the one in use checked, a choice
// stored in Orvalo.INI, and the desk carried over into the card it comes to.
namespace {

class CardMenuTest : public ::testing::Test {
protected:
    CardMenuTest() {
        shell::SetNotificationAreaForTesting(false);
        programFolder.Write("Last.ovs", "[VOLUMES]\nLine=21\nMaster=25\n");
        driver::UseCard(std::string(driver::kEmulatedDevice));
        window = std::make_unique<TfrmMain>(desktop.Platform());
        menu = window->findChild<console::CardMenu*>();
        menu->SetForTesting(
            [] {
                return std::vector<console::CardEntry>{
                    {"emulated", QStringLiteral("Emulated card")},
                    {TestAlsaCard::kDevice, QStringLiteral("SB Live! (Live)")},
                    {"nosuchcard", QStringLiteral("Gone")}};
            },
            [this](std::optional<int>) { return server; }, {}, {});
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, 10000));
    }
    ~CardMenuTest() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    // The menu's items as it opens: each card's text, checked or not.
    std::vector<std::pair<QString, bool>> Cards() {
        emit menu->Menu()->aboutToShow();
        std::vector<std::pair<QString, bool>> cards;
        for (QAction* action : menu->Menu()->actions()) {
            if (action->isSeparator()) {
                break;
            }
            cards.emplace_back(action->text(), action->isChecked());
        }
        return cards;
    }
    void Choose(int index) {
        emit menu->Menu()->aboutToShow();
        menu->Menu()->actions().at(index)->trigger();
    }
    std::string Device() const {
        const std::string ini = programFolder.Read("Orvalo.INI");
        const std::size_t at = ini.find("Device=");
        return at == std::string::npos ? std::string() : ini.substr(at + 7, ini.find('\n', at) - at - 7);
    }

    driver::ScopedDriver restoreCard{std::string(driver::kCardDeviceName), nullptr};
    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    TestAlsaCard card;
    FakePlatform desktop;
    driver::SoundServer server;
    std::unique_ptr<TfrmMain> window;
    console::CardMenu* menu = nullptr;
};

TEST_F(CardMenuTest, choosingACardStoresItAndCarriesTheDeskOver) {
    ASSERT_NE(menu, nullptr);
    using Items = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(Cards(), (Items{{QStringLiteral("Emulated card"), true},
                              {QStringLiteral("SB Live! (Live)"), false},
                              {QStringLiteral("Gone"), false}}));

    // A card that cannot be opened: the box, nothing stored, and the desk stays on its card.
    Choose(2);
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_EQ(desktop.messageBox.Last().text, QLatin1String("ERROR: Could not activate AC97 mixer?"));
    EXPECT_EQ(Device(), "");
    EXPECT_EQ(Cards().at(0).second, true);

    // The desk as it is now, not as the file had it, goes with it.
    window->view(desk::Line).Controls().fader->setValue(12);
    Choose(1);
    EXPECT_EQ(Device(), TestAlsaCard::kDevice);
    EXPECT_EQ(Cards(), (Items{{QStringLiteral("Emulated card"), false},
                              {QStringLiteral("SB Live! (Live)"), true},
                              {QStringLiteral("Gone"), false}}));
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{12, 12}));
    EXPECT_EQ(card.Get("Master Playback Volume"), (std::array<long, 2>{25, 25}));
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 12);

    // And back: the test card's change made meanwhile comes along.
    ASSERT_TRUE(card.Set("Line Playback Volume", {7, 7}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->view(desk::Line).Controls().fader->value() == 7; }, 10000));
    Choose(0);
    EXPECT_EQ(Device(), "emulated");
    EXPECT_EQ(Cards().at(0).second, true);
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 7);
    EXPECT_EQ(desktop.messageBox.Boxes().size(), 1u);
}

TEST_F(CardMenuTest, ownsTheMixerOnlyWhereASoundServerSharesTheCardAndAsksFirst) {
    const auto action = [&] {
        emit menu->Menu()->aboutToShow();
        return menu->OwnsMixerAction();
    };
    EXPECT_FALSE(action()->isEnabled()) << "no sound server";
    EXPECT_FALSE(action()->isChecked());
    server = {driver::SoundServerKind::PipeWire, true, "wireplumber", false};
    ASSERT_TRUE(action()->isEnabled());

    action()->trigger(); // answered No
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 1u);
    EXPECT_TRUE(desktop.messageBox.Last().text.startsWith(QLatin1String("WARNING: Orvalo will own")));
    EXPECT_EQ(desktop.messageBox.Last().buttons, platform::MessageBox::Buttons::YesNoDefaultNo);
    EXPECT_FALSE(menu->OwnsMixerAction()->isChecked());

    // Yes, on the emulated card, which no server shares: the reason, and nothing on.
    desktop.messageBox.AnswerNext(platform::MessageBox::Answer::Yes);
    action()->trigger();
    ASSERT_EQ(desktop.messageBox.Boxes().size(), 3u);
    EXPECT_TRUE(desktop.messageBox.Last().text.startsWith(QLatin1String("ERROR: ")))
        << desktop.messageBox.Last().text.toStdString();
    EXPECT_FALSE(menu->OwnsMixerAction()->isChecked());
}

} // namespace
