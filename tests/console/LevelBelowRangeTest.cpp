#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/alsa/AlsaCard.h"
#include "driver/choice/DriverTable.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/core/TestAlsaCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/Switch.h"

#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

// A level quieter than the desk's faders reach: a desktop's low volume puts a 6-bit Master at -66 dB, which
// the desk shows at its fader's bottom (-46.5 dB). The desk must neither raise it by writing the register
// nor lose it in Last.ovs, or the next restore brings it back 20 dB louder.
namespace {

class LevelBelowRangeTest : public ::testing::Test {
protected:
    LevelBelowRangeTest() { shell::SetNotificationAreaForTesting(false); }
    ~LevelBelowRangeTest() override {
        Stop();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    void Start() {
        window = std::make_unique<TfrmMain>(desktop.Platform());
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, kPatience));
    }
    void Stop() {
        if (window) {
            window->close();
            window.reset();
        }
    }
    // The VOLUMES section of Last.ovs.
    std::string Volumes() const {
        const std::string last = programFolder.Read("Last.ovs");
        const std::size_t start = last.find("[VOLUMES]");
        return start == std::string::npos ? std::string()
                                          : last.substr(start, last.find('[', start + 1) - start);
    }
    int MasterFader() const { return window->view(desk::Master).Controls().fader->value(); }
    std::array<long, 2> Master() const { return card.Get("Master Playback Volume").value(); }

    static constexpr int kPatience = 10000;

    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    TestAlsaCard card{63};
    driver::ScopedDriver alsa{std::string(driver::kCardDeviceName), [] {
                                  std::string error;
                                  driver::CardSummary summary;
                                  return driver::OpenAlsaCard(TestAlsaCard::kDevice, error, summary);
                              }};
    std::unique_ptr<TfrmMain> window;
};

TEST_F(LevelBelowRangeTest, isShownAtTheBottomKeptByTheDesksWritesSavedAndPutBack) {
    programFolder.Write("Last.ovs", "[VOLUMES]\nMaster=20\n");
    Start();
    ASSERT_EQ(Master(), (std::array<long, 2>{52, 52}));

    // The desktop's volume of 0.05, as the sound server sets it.
    ASSERT_TRUE(card.Set("Master Playback Volume", {19, 19}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return MasterFader() == 0; }, kPatience));
    window->view(desk::Master).Controls().mute->setStateOn(true);
    window->view(desk::Master).Controls().mute->setStateOn(false);
    EXPECT_EQ(Master(), (std::array<long, 2>{19, 19})) << "a mute and back rewrite the register";
    Stop();
    std::string volumes = Volumes();
    EXPECT_NE(volumes.find("\nMaster=0\n"), std::string::npos) << volumes;
    EXPECT_NE(volumes.find("\nMaster.Card=-13 -13\n"), std::string::npos) << volumes;

    // Whatever the card holds at the next start, the restore puts the same level back.
    for (const std::array<long, 2> before : {std::array<long, 2>{63, 63}, std::array<long, 2>{5, 5}}) {
        ASSERT_TRUE(card.Set("Master Playback Volume", before));
        Start();
        EXPECT_EQ(Master(), (std::array<long, 2>{19, 19})) << before[0];
        EXPECT_EQ(MasterFader(), 0);
        Stop();
    }

    // Once the fader is up again, the card holds its level and the extra key goes.
    Start();
    window->view(desk::Master).Controls().fader->setValue(1);
    EXPECT_EQ(Master(), (std::array<long, 2>{33, 33}));
    Stop();
    volumes = Volumes();
    EXPECT_NE(volumes.find("\nMaster=1\n"), std::string::npos) << volumes;
    EXPECT_EQ(volumes.find("Master.Card"), std::string::npos) << volumes;
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

// A hand-made or damaged key never puts a level above the fader's bottom, nor anything under a fader that is
// not at its bottom.
TEST_F(LevelBelowRangeTest, aStoredLevelCountsOnlyBelowAFaderAtItsBottom) {
    struct Case {
        const char* volumes;
        std::array<long, 2> card;
    };
    const Case cases[] = {
        {"Master=0\nMaster.Card=5 5\n", {32, 32}},
        {"Master=0\nMaster.Card=-40 -2\n", {0, 30}},
        {"Master=0\nMaster.Card=-3 junk\n", {32, 32}},
        {"Master=4\nMaster.Card=-13 -13\n", {36, 36}},
        {"Master=0\nMaster.Card=-2147483648 -2147483648\n", {0, 0}},
        {"Master=0\nMaster.Card=-99999999999 -1\n", {32, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volumes);
        programFolder.Write("Last.ovs", std::string("[VOLUMES]\n") + c.volumes);
        ASSERT_TRUE(card.Set("Master Playback Volume", {50, 50}));
        Start();
        EXPECT_EQ(Master(), c.card);
        Stop();
    }

    // Any level the codec is handed, down to the lowest an int holds, is at most the card's quietest.
    Start();
    ASSERT_TRUE(window->session().Codec().WriteCardLevels(Ac97::DEST_MASTER, INT_MIN, INT_MIN + 1));
    EXPECT_EQ(Master(), (std::array<long, 2>{0, 0}));
    ASSERT_TRUE(window->session().Codec().WriteCardLevels(Ac97::DEST_MASTER, INT_MAX, 31));
    EXPECT_EQ(Master(), (std::array<long, 2>{63, 63}));
    Stop();
}

} // namespace
