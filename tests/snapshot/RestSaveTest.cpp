#include "snapshot/RestSave.h"

#include "desk/Desk.h"
#include "platform/Profile.h"
#include "support/gui/ConsoleFixture.h"
#include "widgets/Fader.h"
#include "widgets/StripLabel.h"

#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <poll.h>

namespace {

constexpr int kPatienceMs = 5000;

// The rest wait's end, without waiting for it.
void FireRestTimer(snapshot::RestSave& rest) {
    auto* timer = rest.findChild<QTimer*>(QStringLiteral("restTimer"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    ASSERT_EQ(timer->interval(), snapshot::RestSave::kRestMs);
    timer->stop();
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

// A desk on a recording card with a save at rest listening to it.
class RestSaveTest : public ::testing::Test {
protected:
    RestSaveTest() {
        install.codec.Open();
        desk.FollowCard(); // the first look only learns the card
    }

    FakeCard card;
    FakeCard::Install install{card};
    desk::Desk desk{install.codec};
    int saves = 0;
    snapshot::RestSave rest{desk, [this] { ++saves; }};
};

TEST_F(RestSaveTest, aBurstOfChangesIsOneSaveOnceTheWaitEnds) {
    // A drag: a hundred steps, each within the rest time of the one before.
    for (int level = 0; level < 100; ++level) {
        desk.SetLevel(desk::Line, level % 32);
    }
    EXPECT_EQ(saves, 0);
    FireRestTimer(rest);
    EXPECT_EQ(saves, 1);
    // Nothing is waiting any more: a desk at rest writes nothing.
    EXPECT_FALSE(rest.waiting());
}

TEST_F(RestSaveTest, whatCountsAsAChange) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool counts;
    };
    const Case cases[] = {
        {"a level", [this] { desk.SetLevel(desk::Cd, 3); }, true},
        {"a write the card refuses",
         [this] {
             card.failAll = true;
             desk.SetMute(desk::Cd, true);
             card.failAll = false;
         },
         true},
        {"a pan written again at the same frame",
         [this] { desk.SetPan(desk::Cd, desk.State().strips[desk::Cd].frame); }, true},
        {"a strip's name, which writes no register",
         [this] { desk.SetLabel(desk::Mic, QStringLiteral("Vox")); }, true},
        {"another program's change of the card",
         [this] {
             card.setReg(0x12, 0x0808);
             desk.FollowCard();
         },
         true},
        {"the card's echo of the desk's own writes", [this] { desk.FollowCard(); }, false},
        {"a name set to the one it has", [this] { desk.SetLabel(desk::Mic, QStringLiteral("Vox")); }, false},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(rest.waiting(), c.counts) << c.what;
        if (rest.waiting()) {
            FireRestTimer(rest);
        }
    }
}

// Whole runs on the emulated card: Last.ovs follows the desk while it runs, with no close.
class SaveAtRestTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        window->session().Codec().Close();
        // The card tells the desk of its changes, the desk's own writes coming back as a real card's do.
        card.EnableChangeNotice();
        folder.Write("Default.ovs", "[VOLUMES]\nCd=31\n[LABELS]\nMic=Mic\n");
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->session().activated(); }));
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
        {"a fader", [this] { window->view(desk::Cd).Controls().fader->setValue(12); }, "VOLUMES", "Cd", "12"},
        {"a strip's name", [this] { window->session().Desk().SetLabel(desk::Mic, QStringLiteral("Vocals")); },
         "LABELS", "Mic", "Vocals"},
        // Another program sets the CD register to attenuation 8 on both sides: level 23.
        {"the card",
         [this] {
             card.setReg(0x12, 0x0808);
             card.Announce();
         },
         "VOLUMES", "Cd", "23"},
    };
    auto* rest = window->session().findChild<snapshot::RestSave*>();
    ASSERT_NE(rest, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // The card's change reaches the desk when its notice wakes the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return rest->waiting(); }, kPatienceMs));
        FireRestTimer(*rest);
        EXPECT_EQ(LastValue(c.section, c.key), c.saved);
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
    const auto* rest = window->session().findChild<snapshot::RestSave*>();
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(rest->waiting());
    EXPECT_FALSE(LastOvsExists());
}

TEST_F(SaveAtRestTest, theSessionsEndSavesWhatACloseWouldAndTheDeskRunsOn) {
    window->view(desk::Cd).Controls().fader->setValue(9);
    window->session().SessionEndSave();
    EXPECT_EQ(LastValue("VOLUMES", "Cd"), "9");
    EXPECT_TRUE(std::filesystem::exists(folder.FilePath("Orvalo.INI")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->session().Codec().IsOpen());
}

} // namespace
