#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/DriverRequest.h"
#include "driver/alsa/AlsaCard.h"
#include "driver/choice/DriverTable.h"
#include "driver/emulated/EmulatedCard.h"
#include "reliability/HelperProcess.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/core/TestAlsaCard.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The console while another program changes the card: on the emulated card the card tool, on the test ALSA
// card amixer. The desk's event loop wakes on the card's notice and shows the change without writing
// anything back.
namespace {

// A card, counting the register writes that reach it from this process.
class CountingChannel : public driver::DeviceChannel {
public:
    CountingChannel(std::unique_ptr<driver::DeviceChannel> card, int& writes)
        : card_(std::move(card)), writes_(writes) {}

    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength) override {
        const auto request =
            driver::DriverRequest::Decode(static_cast<const std::uint8_t*>(input), inputLength);
        if (request && request->IsWrite() && request->port == driver::PORT_CODEC_DATA) {
            ++writes_;
        }
        return card_->Control(code, input, inputLength, output, outputLength);
    }
    bool Close() override { return card_->Close(); }
    int ChangeDescriptor() override { return card_->ChangeDescriptor(); }
    driver::ChangedRegisters TakeChanges() override { return card_->TakeChanges(); }

private:
    std::unique_ptr<driver::DeviceChannel> card_;
    int& writes_;
};

class FollowOtherProgramTest : public ::testing::Test {
protected:
    FollowOtherProgramTest() {
        // A snapshot of no keys: every key at its default.
        programFolder.Write("Last.ovs", "[VOLUMES]\n");
        shell::SetNotificationAreaForTesting(false);
    }
    ~FollowOtherProgramTest() override {
        window.reset();
        shell::SetNotificationAreaForTesting(std::nullopt);
    }

    // `orvalo-card` run as a process of its own while the event loop runs.
    void Tool(const QStringList& args) { Run(BesideThisProgram("orvalo-card"), OnTheEmulatedCard(args)); }

    void Run(const QString& program, const QStringList& args) {
        QProcess tool;
        tool.start(program, args);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000));
        ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    // Another program's change of the Video level, waited for on the desk: every notice of the card that came
    // before it, those of the desk's own writes included, has been handled by then. Each mark is a level the
    // desk does not show yet.
    void Mark(int level) {
        const int attenuation = 31 - level;
        Tool({QStringLiteral("set"), QStringLiteral("0x14"),
              QStringLiteral("0x%1").arg(attenuation * 0x0101, 4, 16, QLatin1Char('0'))});
        ASSERT_TRUE(QTest::qWaitFor([&] { return VideoLevel() == level; }, kPatience));
    }
    int VideoLevel() const { return window->view(desk::Video).Controls().fader->value(); }

    // A change another program makes shows at once; a busy machine may take long.
    static constexpr int kPatience = 10000;

    TempRuntimeFolder runtime;
    TempProgramFolder programFolder;
    FakePlatform desktop;
    int writes = 0;
    driver::ScopedDriver counting{std::string(driver::kCardDeviceName), [this] {
                                      auto card = driver::OpenEmulatedCard();
                                      return card ? std::make_unique<CountingChannel>(std::move(card), writes)
                                                  : nullptr;
                                  }};
    std::unique_ptr<TfrmMain> window = std::make_unique<TfrmMain>(desktop.Platform());
};

TEST_F(FollowOtherProgramTest, cardToolChangesMoveTheRightControlsWritingNothing) {
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, kPatience));
    // The activation's own writes come back as notices; they pass before the counting starts.
    Mark(20);
    writes = 0;
    const int cdFrame = window->view(desk::Cd).Controls().knob->inactiveGlyph();

    Tool({QStringLiteral("set"), QStringLiteral("0x10"), QStringLiteral("0x0808")});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->view(desk::Line).Controls().fader->value() == 23; }, kPatience));
    EXPECT_EQ(window->view(desk::Line).Controls().knob->inactiveGlyph(), 15);

    Tool({QStringLiteral("set"), QStringLiteral("0x18"), QStringLiteral("0x810C")});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->view(desk::Pcm).Controls().mute->stateOn(); }, kPatience));
    EXPECT_EQ(window->view(desk::Pcm).Controls().fader->value(), 30);
    EXPECT_EQ(window->view(desk::Pcm).Controls().knob->inactiveGlyph(), 10);

    Mark(21);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(window->view(desk::Cd).Controls().knob->inactiveGlyph(), cdFrame);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    // What the exit saves is what the card holds.
    window->close();
    const std::string last = programFolder.Read("Last.ovs");
    EXPECT_NE(last.find("Line=23"), std::string::npos) << last;
    EXPECT_NE(last.find("PCM=30"), std::string::npos) << last;
}

// The same on the test ALSA card: amixer, another program on the card's controls, changes a level, and the
// card's control events wake the desk. What the desk makes of the card's controls is tested in tests/desk.
class FollowAlsaCardTest : public FollowOtherProgramTest {
protected:
    FollowAlsaCardTest() {
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->session().activated(); }, kPatience));
        MarkWithAmixer(20);
        writes = 0;
    }
    ~FollowAlsaCardTest() override { window.reset(); }

    // Mark, with amixer as the other program.
    void MarkWithAmixer(int level) {
        Amixer({QStringLiteral("sset"), QStringLiteral("Video"), QStringLiteral("%1,%1").arg(level)});
        ASSERT_TRUE(QTest::qWaitFor([&] { return VideoLevel() == level; }, kPatience));
    }

    // `amixer` on the test card, with the test ALSA configuration this process names.
    void Amixer(const QStringList& args) {
        const QString amixer = QStandardPaths::findExecutable(QStringLiteral("amixer"));
        ASSERT_FALSE(amixer.isEmpty()) << "amixer is missing: `make deps` installs alsa-utils";
        Run(amixer, QStringList{QStringLiteral("-D"), QLatin1String(TestAlsaCard::kDevice)} + args);
    }

    TestAlsaCard card;
    driver::ScopedDriver alsa{std::string(driver::kCardDeviceName), [this] {
                                  std::string error;
                                  driver::CardSummary summary;
                                  auto opened = driver::OpenAlsaCard(TestAlsaCard::kDevice, error, summary);
                                  return opened ? std::make_unique<CountingChannel>(std::move(opened), writes)
                                                : nullptr;
                              }};
};

TEST_F(FollowAlsaCardTest, amixerMovesTheRightControlsWritingNothing) {
    ASSERT_TRUE(window->session().activated());
    const int cdFrame = window->view(desk::Cd).Controls().knob->inactiveGlyph();

    Amixer({QStringLiteral("sset"), QStringLiteral("Line"), QStringLiteral("30,19")});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->view(desk::Line).Controls().fader->value() == 30; }, kPatience));
    EXPECT_EQ(window->view(desk::Line).Controls().knob->inactiveGlyph(), 10);

    MarkWithAmixer(21);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(window->view(desk::Cd).Controls().knob->inactiveGlyph(), cdFrame);
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{30, 19}));
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(FollowAlsaCardTest, aCardThatGoesAwayNoLongerWakesTheDesk) {
    const auto notifier = [&] {
        return window->session().Card().findChild<QSocketNotifier*>(QStringLiteral("cardNotifier"));
    };
    ASSERT_NE(notifier(), nullptr);
    card.SetPresent(false);
    // Its descriptor stays readable, as the kernel's does after the driver has let the card go: the desk
    // stops watching it instead of waking for ever.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifier() == nullptr; }, kPatience));
    window->view(desk::Line).Controls().fader->setValue(3);
    EXPECT_EQ(window->view(desk::Line).Controls().fader->value(), 3) << "the desk goes on";
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

} // namespace
