#include "codec/Ac97.h"
#include "codec/DriverRequest.h"
#include "console/TfrmMain.h"
#include "driver/DeviceDriver.h"
#include "driver/EmulatedCard.h"
#include "reliability/HelperProcess.h"
#include "shell/NotificationArea.h"
#include "support/core/TempRuntimeFolder.h"
#include "support/gui/FakePlatform.h"
#include "support/gui/TempProgramFolder.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/Switch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The console on the emulated card while the card tool, a program of its own, changes registers: the
// desk's event loop wakes on the card's notice and shows the change without writing anything back.
namespace {

// The emulated card, counting the register writes that reach it from this process.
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
    void Tool(const QStringList& args) {
        QProcess tool;
        tool.start(BesideThisProgram("orvalo-card"), args);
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

} // namespace
