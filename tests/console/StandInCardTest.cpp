#include "console/CardMenu.h"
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

// The card the settings file chose is gone at the start (no such ALSA device): a start with the
// window drives the emulated card for the run, says so, and leaves the stored choice and Last.ovs as they
// were; the Card menu then chooses a card. EXIT, and a card named on the command line, end as ever.
namespace {

constexpr char kLastDesk[] = "[VOLUMES]\nLine=21\nMaster=25\n";
constexpr char kGone[] = "nosuchcard";
constexpr char kSettings[] = "[Card]\nDevice=nosuchcard\n";

class StandInCardTest : public ::testing::Test {
protected:
    StandInCardTest() {
        shell::SetNotificationAreaForTesting(false);
        programFolder.Write("Last.ovs", kLastDesk);
        programFolder.Write("Orvalo.INI", kSettings);
    }
    ~StandInCardTest() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    // The program's start: the card chosen as app::ChooseCard does, then the window shown.
    void Start(bool fromSettings, StartFlags flags = {}) {
        driver::UseCard(kGone, fromSettings);
        window = std::make_unique<TfrmMain>(desktop.Platform(), flags);
        menu = window->findChild<console::CardMenu*>();
        menu->SetForTesting(
            [] {
                return std::vector<console::CardEntry>{
                    {"emulated", QStringLiteral("Emulated card")},
                    {TestAlsaCard::kDevice, QStringLiteral("SB Live! (Live)")},
                    {"nosuchcard", QStringLiteral("Gone")}};
            },
            [](std::optional<int>) { return driver::SoundServer{}; }, {}, {});
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, 10000));
    }
    std::vector<bool> Checked() {
        emit menu->Menu()->aboutToShow();
        std::vector<bool> checked;
        for (QAction* action : menu->Menu()->actions()) {
            if (action->isSeparator()) {
                break;
            }
            checked.push_back(action->isChecked());
        }
        return checked;
    }
    void Choose(int index) {
        emit menu->Menu()->aboutToShow();
        menu->Menu()->actions().at(index)->trigger();
    }
    widgets::Fader* LineFader() const { return window->view(desk::Line).Controls().fader; }
    std::vector<QString> Boxes() const {
        std::vector<QString> texts;
        for (const auto& box : desktop.messageBox.Boxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    driver::ScopedDriver restoreCard{std::string(driver::kCardDeviceName), nullptr};
    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    TestAlsaCard card;
    FakePlatform desktop;
    std::unique_ptr<TfrmMain> window;
    console::CardMenu* menu = nullptr;
};

const QString kStandInBox =
    QStringLiteral("ERROR: Could not open the card nosuchcard, so this run drives the "
                   "emulated card and keeps Last.ovs as nosuchcard "
                   "left it; choose a card in the Card menu?");

TEST_F(StandInCardTest, theDeskRunsOnTheEmulatedCardAndKeepsTheStoredChoiceAndLastDesk) {
    Start(true);
    EXPECT_EQ(Boxes(), std::vector<QString>{kStandInBox});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->session().Card().StandingIn());
    EXPECT_EQ(driver::CardInUse().title, driver::kEmulatedTitle);
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));
    // The last desk is on the desk and in the emulated card.
    EXPECT_EQ(LineFader()->value(), 21);
    int left = -1;
    int right = -1;
    bool muted = false;
    ASSERT_TRUE(window->session().Codec().ReadDestination(Ac97::DEST_LINE, &left, &right, &muted));
    EXPECT_EQ(left, 21);

    LineFader()->setValue(4);
    window->close();
    EXPECT_EQ(programFolder.Read("Last.ovs"), kLastDesk);
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("Device=nosuchcard"), std::string::npos);
    EXPECT_EQ(Boxes().size(), 1u);
}

// A card chosen in the menu ends the stand-in: the desk as it is goes into it, and from then on Last.ovs is
// that card's. One that cannot be opened leaves the desk, the choice and Last.ovs as they were.
TEST_F(StandInCardTest, aCardChosenInTheMenuTakesTheDeskAsItIs) {
    Start(true);
    LineFader()->setValue(12);

    Choose(2);
    EXPECT_EQ(Boxes().back(), QLatin1String("ERROR: Could not activate AC97 mixer?"));
    EXPECT_TRUE(window->session().Card().StandingIn());
    EXPECT_EQ(LineFader()->value(), 12);
    EXPECT_EQ(programFolder.Read("Last.ovs"), kLastDesk);
    EXPECT_EQ(programFolder.Read("Orvalo.INI"), kSettings);

    Choose(1);
    EXPECT_FALSE(window->session().Card().StandingIn());
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{12, 12}));
    EXPECT_EQ(LineFader()->value(), 12);
    window->close();
    EXPECT_NE(programFolder.Read("Last.ovs").find("Line=12"), std::string::npos);
}

// The emulated card chosen while it stands in becomes the card chosen, with the desk as it is.
TEST_F(StandInCardTest, choosingTheEmulatedCardMakesItTheChoice) {
    Start(true);
    LineFader()->setValue(9);
    Choose(0);
    EXPECT_FALSE(window->session().Card().StandingIn());
    EXPECT_EQ(LineFader()->value(), 9);
    EXPECT_NE(programFolder.Read("Orvalo.INI").find("Device=emulated"), std::string::npos);
    window->close();
    EXPECT_NE(programFolder.Read("Last.ovs").find("Line=9"), std::string::npos);
}

// EXIT may run where nobody watches, and a card named for the run is that card or none: both end with the
// box, the last desk left alone.
TEST_F(StandInCardTest, exitAndACardNamedForTheRunEndWithTheBox) {
    struct Case {
        const char* what;
        bool fromSettings;
        StartFlags flags;
    };
    for (const Case& c : {Case{"EXIT", true, {.exitAfterStart = true}}, Case{"--device", false, {}}}) {
        SCOPED_TRACE(c.what);
        desktop.messageBox.Clear();
        Start(c.fromSettings, c.flags);
        EXPECT_EQ(Boxes(), std::vector<QString>{QStringLiteral("ERROR: Could not activate AC97 mixer?")});
        EXPECT_FALSE(window->session().Card().StandingIn());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
        EXPECT_EQ(programFolder.Read("Last.ovs"), kLastDesk);
        EXPECT_EQ(programFolder.Read("Orvalo.INI").find("Device=nosuchcard"), 0u + 7u);
        window.reset();
    }
}

} // namespace
