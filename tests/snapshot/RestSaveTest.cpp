#include "snapshot/RestSave.h"

#include "ConsoleFixture.h"
#include "codec/ChannelState.h"
#include "platform/Profile.h"
#include "widgets/Fader.h"
#include "widgets/StripLabel.h"

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <poll.h>

namespace {

constexpr int kPatienceMs = 5000;

TEST(RestSaveTest, aBurstOfChangesIsOneSaveOnceTheChangesStop) {
    int saves = 0;
    snapshot::RestSave rest([&saves] { ++saves; });
    QElapsedTimer sinceLast;
    // A drag: a hundred steps, each well within the rest time of the one before.
    for (int step = 0; step < 100; ++step) {
        rest.Changed();
        sinceLast.start();
        QTest::qWait(2);
    }
    ASSERT_TRUE(QTest::qWaitFor([&saves] { return saves > 0; }, kPatienceMs));
    EXPECT_GE(sinceLast.elapsed(), snapshot::RestSave::kRestMs * 9 / 10);
    EXPECT_EQ(saves, 1);
    // Nothing is waiting any more: a desk at rest writes nothing.
    EXPECT_FALSE(rest.waiting());
}

TEST(RestSaveTest, everyCodecWriteIsAChangeWhileItLives) {
    FakeCard card;
    FakeCard::Install install(card);
    ASSERT_TRUE(Ac97::Open());
    {
        snapshot::RestSave rest([] {});
        Ac97::SetDestinationMute(Ac97::DEST_CD, 1);
        EXPECT_TRUE(rest.waiting());
    }
    // Gone, it hears nothing: a write after the close sequence calls no one.
    Ac97::SetDestinationMute(Ac97::DEST_CD, 0);
}

// Whole runs on the emulated card: Last.ovs follows the desk while it runs, with no close.
class SaveAtRestTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        Ac97::Close();
        // The card tells the desk of its changes, the desk's own writes coming back as a real card's do.
        card.EnableChangeNotice();
        folder.Write("Default.ovs", "[VOLUMES]\nCd=31\n[LABELS]\nMic=Mic\n");
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->activated(); }));
    }

    std::string LastValue(const char* section, const char* key) const {
        const auto document = platform::ProfileDocument::Load(folder.FilePath("Last.ovs"));
        return document.Get(section, key).value_or("");
    }

    bool LastOvsExists() const { return std::filesystem::exists(folder.FilePath("Last.ovs")); }
};

TEST_F(SaveAtRestTest, eachKindOfChangeReachesLastOvsWithoutAClose) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* section;
        const char* key;
        const char* saved;
    };
    const Case cases[] = {
        {"a fader", [this] { window->View(desk::Cd).Controls().fader->setValue(12); }, "VOLUMES", "Cd", "12"},
        {"a strip's name", [this] { window->SetChannelLabel(QStringLiteral("Vocals"), desk::Mic); }, "LABELS",
         "Mic", "Vocals"},
        // Another program sets the CD register to attenuation 8 on both sides: level 23.
        {"the card",
         [this] {
             card.setReg(0x12, 0x0808);
             card.Announce();
         },
         "VOLUMES", "Cd", "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return LastValue(c.section, c.key) == c.saved; }, kPatienceMs));
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(fake.messageBox.Boxes().empty());
}

TEST_F(SaveAtRestTest, aDeskAtRestAfterItsStartWritesNothing) {
    // The start-up restore and the card's echo of it are not changes of the desk: once the desk has taken
    // the echo, no save is waiting.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            pollfd echo{card.changeDescriptor(), POLLIN, 0};
            return poll(&echo, 1, 0) == 0;
        },
        kPatienceMs));
    const auto* rest = window->findChild<snapshot::RestSave*>();
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(rest->waiting());
    EXPECT_FALSE(LastOvsExists());
}

TEST_F(SaveAtRestTest, theSessionsEndSavesWhatACloseWouldAndTheDeskRunsOn) {
    window->View(desk::Cd).Controls().fader->setValue(9);
    window->SessionEndSave();
    EXPECT_EQ(LastValue("VOLUMES", "Cd"), "9");
    EXPECT_TRUE(std::filesystem::exists(folder.FilePath("Orvalo.INI")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Ac97::IsChannelOpen());
}

} // namespace
