#include "cardtool/CardTool.h"
#include "codec/Ac97.h"
#include "driver/DeviceDriver.h"
#include "driver/emulated/EmulatedCard.h"
#include "tests/support/core/CodecFields.h"
#include "tests/support/core/TempRuntimeFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <vector>

// The emulated card tells every program on it that its registers changed, whoever changed them, and stays
// silent while nobody does.
namespace {

class CardChangeNotice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(codec.Open());
        other = driver::OpenEmulatedCard();
        ASSERT_TRUE(other);
        ASSERT_GE(codec.ChangeDescriptor(), 0);
        ASSERT_GE(other->ChangeDescriptor(), 0);
        TakeAll();
    }
    void TearDown() override { codec.Close(); }

    static bool Readable(int descriptor) {
        pollfd watch{descriptor, POLLIN, 0};
        return poll(&watch, 1, 0) == 1;
    }
    // What the codec layer's channel and a second program's channel see.
    bool OwnWoken() const { return Readable(codec.ChangeDescriptor()); }
    bool OtherWoken() const { return Readable(other->ChangeDescriptor()); }
    void TakeAll() {
        codec.TakeChanges();
        other->TakeChanges();
    }
    void Tool(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(driver::RunCardTool(args, out, err), 0) << err.str();
    }

    TempRuntimeFolder runtime;
    Ac97 codec;
    std::unique_ptr<driver::DeviceChannel> other;
};

TEST_F(CardChangeNotice, aRegisterChangeWakesEveryProgramOnTheCardUntilTaken) {
    ASSERT_TRUE(codec.SetDestinationVolume(Ac97::DEST_LINE, 20, 3));
    EXPECT_TRUE(OwnWoken());
    EXPECT_TRUE(OtherWoken());

    TakeAll();
    EXPECT_FALSE(OwnWoken());
    EXPECT_FALSE(OtherWoken());

    Tool({"set", "0x10", "0x0808"});
    EXPECT_TRUE(OtherWoken());
    TakeAll();
    Tool({"reset"});
    EXPECT_TRUE(OtherWoken());
}

TEST_F(CardChangeNotice, readsAndWritesThatChangeNothingStaySilent) {
    ASSERT_TRUE(codec.SetDestinationMute(Ac97::DEST_CD, 0));
    TakeAll();

    codec.SetDestinationMute(Ac97::DEST_CD, 0); // the value it already has
    DestinationMuted(codec, Ac97::DEST_CD);
    std::uint16_t flags = 0;
    codec.ReadGeneralFlags(&flags);
    Tool({"get", "0x12"});
    Tool({"dump"});

    EXPECT_FALSE(OwnWoken());
    EXPECT_FALSE(OtherWoken());
}

TEST_F(CardChangeNotice, aStateFileReplacedUnderTheCardWakesItsPrograms) {
    std::filesystem::remove(runtime.CardFile());
    MicBoost(codec); // the next access finds the file gone and starts a power-on card
    EXPECT_TRUE(OtherWoken());
}

// Another program's change and this one's own are told by register, so a program reads only those.
TEST_F(CardChangeNotice, theChangesAreToldByRegister) {
    Tool({"set", "0x12", "0x8000"});
    ASSERT_TRUE(codec.SetMicBoost(1));
    driver::ChangedRegisters expected;
    expected.Add(0x12);
    expected.Add(0x0E);
    EXPECT_EQ(other->TakeChanges(), expected);
    EXPECT_TRUE(other->TakeChanges().None());

    // A register written with the value it holds is no change.
    ASSERT_TRUE(codec.SetMicBoost(1));
    EXPECT_TRUE(other->TakeChanges().None());
}

} // namespace
