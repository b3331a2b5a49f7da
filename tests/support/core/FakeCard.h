#pragma once

#include "codec/Ac97.h"
#include "driver/DriverRequest.h"
#include "driver/choice/DriverTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A recording card for tests of everything above the driver. It answers the three ports like a card
// (address port: latch a register number / read status; data port: the latched register; setup port:
// a plain 32-bit register) over a codec register file with no masks and no reset logic, and it records
// every request it receives. Install it for the lifetime of a test:
//
//   FakeCard card;
//   FakeCard::Install install{card};     // a codec's Open() now opens `card`
//   card.setReg(0x10, 0x8808);
//   install.codec.Open();
//   install.codec.SetDestinationVolume(Ac97::DEST_LINE, 31, 3);
//   EXPECT_EQ(card.registerWrites(), (FakeCard::Writes{{0x10, 0x8000}}));
//
// The card must outlive its Install.
class FakeCard {
public:
    struct Request {
        driver::DriverRequestBytes bytes{}; // the input as sent (zero-padded if shorter than 22 bytes)
        std::uint32_t code = 0;             // control code
        std::uint32_t inputLength = 0;
        std::uint32_t outputLength = 0;
        bool hasOutput = false; // an output buffer was passed
        bool write = false;     // opcode 6
        bool read = false;      // opcode 5
        std::uint16_t port = 0;
        std::uint16_t width = 0;
        std::uint32_t value = 0; // the Value field as sent
        std::uint8_t reg = 0;    // the latched register when the request arrived
        bool succeeded = false;
        std::uint32_t answer = 0; // what a successful read put in the output buffer
        std::uint32_t tick = 0;   // the fake tick count when the request arrived
    };
    using Writes = std::vector<std::pair<std::uint8_t, std::uint16_t>>;

    // Scripting. Each takes effect for the next request (or the next open / close).
    // Status reads (address-port reads) number from 0 since the card was made; reads numbered below
    // `readyAfterPolls` report not ready. Use kNeverReady for a codec that never gets ready.
    static constexpr int kNeverReady = 1 << 30;
    int readyAfterPolls = 0;
    bool failAll = false;                         // every request fails
    std::function<bool(const Request&)> failWhen; // a request for which it returns true fails
    bool closeFails = false;                      // the channel's Close() reports failure
    bool openFails = false;                       // the device cannot be opened

    // The fake tick count handed to the codec by Install: every call returns `ticks` and then
    // advances it by 1, and the codec's sleep advances it by the time asked for, so the ready wait runs
    // without sleeping. Set it near 0xFFFFFFFF to test a wrap. `slept` adds up the sleeps asked for.
    std::uint32_t ticks = 0;
    std::uint32_t slept = 0;

    // What was recorded.
    std::vector<Request> requests;
    int opens = 0;  // successful opens
    int closes = 0; // calls of the channel's Close()
    struct Box {
        std::string text;
        std::string caption;
        std::size_t requestsBefore = 0; // requests.size() when the box was shown
    };
    std::vector<Box> boxes; // the codec layer's message boxes

    // The register file: 64 registers 0x00..0x7E, power-on all 0, plain storage (a write stores the
    // whole value). Odd numbers address the even register below them.
    std::uint16_t reg(std::uint8_t r) const { return registers_[Index(r)]; }
    // As another program (or a data-port write) changes a register: the change notice names it.
    void setReg(std::uint8_t r, std::uint16_t v) {
        registers_[Index(r)] = v;
        changed_.Add(r);
    }
    std::uint32_t setup() const { return setup_; }
    std::uint8_t latched() const { return latched_; }

    // Successful data-port writes in order, as (latched register, value).
    Writes registerWrites() const;
    // Registers read through the data port in order (successful reads only).
    std::vector<std::uint8_t> registerReads() const;
    // Values written to the setup port in order (successful writes only).
    std::vector<std::uint32_t> setupWrites() const;
    // Number of status reads (address-port reads) received, failed ones included.
    int statusPolls() const;
    // Change notice, as a card that tells its programs about changes: off until a test turns it on. Then
    // the channel's change descriptor is an event counter that every successful data-port write raises
    // (the desk's own writes too, as a real card echoes them), and Announce() raises it for a change a test
    // made with setReg, as another program would. The notice tells the registers set since it was last
    // taken; without it the card cannot tell, and every register counts as changed.
    void EnableChangeNotice();
    void Announce();
    int changeDescriptor() const { return changeFd_; }
    driver::ChangedRegisters takeChanges();

    FakeCard() = default;
    ~FakeCard();
    FakeCard(const FakeCard&) = delete;
    FakeCard& operator=(const FakeCard&) = delete;

    // Forgets the recorded requests and boxes; the registers and the poll numbering stay.
    void clearRecords() {
        requests.clear();
        boxes.clear();
    }

    // Registers the card under driver::kCardDeviceName, sets the instant tick count and a recording
    // message box; on destruction closes the codec layer's channel if open (so no channel outlives the
    // card) and restores the previous driver and the default seams.
    // While it lives, a codec opens this card. It brings a codec of its own, on the card's tick count and
    // with the card's box; Wire gives those to a codec made elsewhere (a window's).
    class Install {
    public:
        explicit Install(FakeCard& card);
        Install(const Install&) = delete;
        Install& operator=(const Install&) = delete;

        void Wire(Ac97& other) const;

    private:
        FakeCard& card_;
        driver::ScopedDriver driver_;

    public:
        Ac97 codec; // after the driver, so that it closes its channel before the driver goes
    };

    // The channel behaviour, public so a test can also drive the card without the codec layer.
    bool Control(std::uint32_t code, const void* input, std::uint32_t inputLength, void* output,
                 std::uint32_t outputLength);

private:
    static std::size_t Index(std::uint8_t r) { return (r & 0x7F) >> 1; }
    std::optional<std::uint32_t> Answer(const Request& request);

    std::array<std::uint16_t, 64> registers_{};
    std::uint32_t setup_ = 0;
    std::uint8_t latched_ = 0;
    int polls_ = 0;
    int changeFd_ = -1;
    driver::ChangedRegisters changed_;
};
