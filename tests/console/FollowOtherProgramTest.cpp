#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "driver/DeviceDriver.h"
#include "driver/DriverRequest.h"
#include "driver/alsa/AlsaCard.h"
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
#include "widgets/TextButton.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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
            Ac97::DriverRequest::Decode(static_cast<const std::uint8_t*>(input), inputLength);
        if (request && request->IsWrite() && request->port == Ac97::PORT_CODEC_DATA) {
            ++writes_;
        }
        return card_->Control(code, input, inputLength, output, outputLength);
    }
    bool Close() override { return card_->Close(); }
    int ChangeDescriptor() override { return card_->ChangeDescriptor(); }
    void TakeChanges() override { card_->TakeChanges(); }

private:
    std::unique_ptr<driver::DeviceChannel> card_;
    int& writes_;
};

class FollowOtherProgramTest : public ::testing::Test {
protected:
    FollowOtherProgramTest() {
        programFolder.Write("Last.ovs", "");
        shell::SetNotificationAreaForTesting(false);
    }
    ~FollowOtherProgramTest() override {
        window.reset();
        Ac97::Close();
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

TEST_F(FollowOtherProgramTest, cardToolChangesMoveTheRightControlsWithinATenthOfASecondWritingNothing) {
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->activated(); }, 5000));
    // The activation's own writes come back as notices; let them pass before counting.
    QTest::qWait(20);
    writes = 0;
    const int cdFrame = window->cdPan->inactiveGlyph();

    Tool({QStringLiteral("set"), QStringLiteral("0x10"), QStringLiteral("0x0808")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->LineSlider->value() == 23; }, 100));
    EXPECT_EQ(window->linePan->inactiveGlyph(), 15);

    Tool({QStringLiteral("set"), QStringLiteral("0x18"), QStringLiteral("0x810C")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pcmMute->stateOn(); }, 100));
    EXPECT_EQ(window->pcmSlider->value(), 30);
    EXPECT_EQ(window->pcmPan->inactiveGlyph(), 10);

    QTest::qWait(20);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(window->cdPan->inactiveGlyph(), cdFrame);
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());

    // What the exit saves is what the card holds.
    window->close();
    const std::string last = programFolder.Read("Last.ovs");
    EXPECT_NE(last.find("Line=23"), std::string::npos) << last;
    EXPECT_NE(last.find("PCM=30"), std::string::npos) << last;
}

// The same on the test ALSA card: amixer, another program on the card's controls, changes a level, and the
// control events of the desk's own writes change nothing on the desk.
class FollowAlsaCardTest : public FollowOtherProgramTest {
protected:
    FollowAlsaCardTest() {
        window->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->activated(); }, 5000));
        QTest::qWait(20);
        writes = 0;
    }
    ~FollowAlsaCardTest() override {
        window.reset();
        Ac97::Close();
    }

    // What the desk shows: every fader's level, knob's frame, switch's state and feature button.
    std::vector<QString> Desk() const {
        std::vector<QString> shown;
        for (const auto* fader : window->findChildren<widgets::Fader*>()) {
            shown.push_back(QString::number(fader->value()));
        }
        for (const auto* knob : window->findChildren<widgets::Knob*>()) {
            shown.push_back(QString::number(knob->inactiveGlyph()));
        }
        for (const auto* sw : window->findChildren<widgets::Switch*>()) {
            shown.push_back(sw->stateOn() ? QStringLiteral("on") : QStringLiteral("off"));
        }
        for (const auto* button : window->findChildren<widgets::TextButton*>()) {
            shown.push_back(button->caption() + QString::number(button->tag()));
        }
        return shown;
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

TEST_F(FollowAlsaCardTest, amixerMovesTheRightControlsWithinATenthOfASecondWritingNothing) {
    ASSERT_TRUE(window->activated());
    const int cdFrame = window->cdPan->inactiveGlyph();

    Amixer({QStringLiteral("sset"), QStringLiteral("Line"), QStringLiteral("30,19")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->LineSlider->value() == 30; }, 100));
    EXPECT_EQ(window->linePan->inactiveGlyph(), 10);

    Amixer({QStringLiteral("cset"), QStringLiteral("name=PCM Playback Switch"), QStringLiteral("off")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pcmMute->stateOn(); }, 100));

    QTest::qWait(20);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(window->cdPan->inactiveGlyph(), cdFrame);
    EXPECT_EQ(card.Get("Line Playback Volume"), (std::array<long, 2>{30, 19}));
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(FollowAlsaCardTest, theEventsOfTheDesksOwnWritesChangeNothingOnTheDesk) {
    ASSERT_TRUE(window->activated());
    const std::vector<std::function<void()>> actions = {
        [&] { window->LineSlider->setValue(12); },
        [&] {
            window->linePan->setInactiveGlyph(20);
            window->UpdatePan(window->linePan);
        },
        [&] { window->cdMute->setStateOn(true); },
        [&] { window->SelectRecordSource(window->monoRecord); },
        [&] { window->Set3DMode(2); },
        [&] { window->micBoost->setStateOn(true); },
    };
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "action " << i);
        actions[i]();
        const int written = writes;
        ASSERT_GT(written, 0) << "the action writes the card";
        const std::vector<QString> shown = Desk();
        QTest::qWait(50);
        EXPECT_EQ(writes, written);
        EXPECT_EQ(Desk(), shown);
    }
    EXPECT_EQ(window->LineSlider->value(), 12);
    EXPECT_EQ(window->linePan->inactiveGlyph(), 20);
    EXPECT_TRUE(window->cdMute->stateOn());
    EXPECT_EQ(window->monoRecord->tag(), 1);
    EXPECT_TRUE(window->micBoost->stateOn());
    EXPECT_EQ(card.Get("Line Playback Volume")->at(1), 12); // the side the knob points to
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

TEST_F(FollowAlsaCardTest, aCardThatGoesAwayNoLongerWakesTheDesk) {
    const auto notifier = [&] { return window->findChild<QSocketNotifier*>(QStringLiteral("cardNotifier")); };
    ASSERT_NE(notifier(), nullptr);
    card.SetPresent(false);
    // Its descriptor stays readable, as the kernel's does after the driver has let the card go: the desk
    // stops watching it instead of waking for ever.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifier() == nullptr; }, 5000));
    window->LineSlider->setValue(3);
    EXPECT_EQ(window->LineSlider->value(), 3) << "the desk goes on";
    EXPECT_TRUE(desktop.messageBox.Boxes().empty());
}

} // namespace
