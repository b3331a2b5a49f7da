/*
 * Tests the shared table that maps device names to functions opening a channel. The test openers
 * make channels that carry a number, and reading it back tells which opener Open used.
 */
#include "driver/choice/DriverTable.h"

#include "tests/support/core/TempRuntimeFolder.h"

#include <gtest/gtest.h>

namespace {

class Channel : public driver::DeviceChannel {
public:
    explicit Channel(int id) : id(id) {}
    bool Control(std::uint32_t, const void*, std::uint32_t, void*, std::uint32_t) override { return false; }
    bool Close() override { return true; }
    int id;
};

driver::DeviceOpener OpenerOf(int id) {
    return [id] { return std::make_unique<Channel>(id); };
}

// Gives -1 both for null and for a channel of another class, so a caller that means the latter
// must rule out null first.
int IdOf(const std::unique_ptr<driver::DeviceChannel>& channel) {
    const auto* c = dynamic_cast<const Channel*>(channel.get());
    return c != nullptr ? c->id : -1;
}

TEST(DriverTable, unknownDeviceCannotBeOpened) {
    EXPECT_EQ(driver::DriverTable::Open("\\\\.\\NOSUCH.VXD"), nullptr);
}

TEST(DriverTable, registeringReplacesAndReturnsThePreviousOpener) {
    const std::string name = "\\\\.\\TEST.VXD";
    EXPECT_FALSE(driver::DriverTable::Register(name, OpenerOf(1)));
    const driver::DeviceOpener first = driver::DriverTable::Register(name, OpenerOf(2));
    EXPECT_EQ(IdOf(driver::DriverTable::Open(name)), 2);
    EXPECT_EQ(IdOf(first()), 1);
    // Registering nullptr removes the entry, so nothing stays in the shared table for other tests.
    driver::DriverTable::Register(name, nullptr);
    EXPECT_EQ(driver::DriverTable::Open(name), nullptr);
}

TEST(DriverTable, scopedDriverStandsInForTheCardAndPutsTheEmulatedCardBack) {
    // Must exist before the default card is opened, whose file is expected in this folder.
    TempRuntimeFolder runtime;
    {
        driver::ScopedDriver fake(std::string(driver::kCardDeviceName), OpenerOf(7));
        EXPECT_EQ(IdOf(driver::DriverTable::Open(driver::kCardDeviceName)), 7);
    }
    const auto card = driver::DriverTable::Open(driver::kCardDeviceName);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(IdOf(card), -1) << "the emulated card is the default again";
    EXPECT_TRUE(std::filesystem::exists(runtime.CardFile()));
}

} // namespace
