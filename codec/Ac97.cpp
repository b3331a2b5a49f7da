#include "codec/Ac97.h"

#include "driver/DeviceDriver.h"
#include "driver/DriverRequest.h"
#include "driver/choice/DriverTable.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

namespace {

using driver::DriverRequest;
using driver::DriverRequestBytes;
using driver::kDriverRequestSize;

// The highest poll number of the ready wait: polls 0 to 100, so 101 status reads at most.
constexpr int kPollLimit = 100;
// Milliseconds between two status polls of an unready codec.
constexpr std::uint32_t kPollIntervalMs = 5;

constexpr std::uint8_t kResetRegister = 0x00;
constexpr std::uint32_t kSetupBegin = 0x00070000;
constexpr std::uint32_t kSetupCodecLink = 0x00004010;
constexpr std::uint32_t kSetupRunning = 0x00004013;

std::uint32_t SteadyTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepFor(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void MessageBoxOnStandardError(std::string_view text, std::string_view caption) {
    std::cerr << caption << ": " << text << '\n';
}

} // namespace

Ac97::Ac97(TickCount tickCount, MessageBox messageBox) {
    SetTickCount(std::move(tickCount));
    SetSleep({});
    SetMessageBox(std::move(messageBox));
}

Ac97::~Ac97() {
    Close();
}

void Ac97::SetTickCount(TickCount tickCount) {
    tickCount_ = tickCount ? std::move(tickCount) : TickCount(SteadyTickCount);
}

void Ac97::SetSleep(Sleep sleep) {
    sleep_ = sleep ? std::move(sleep) : Sleep(SleepFor);
}

void Ac97::SetMessageBox(MessageBox messageBox) {
    messageBox_ = messageBox ? std::move(messageBox) : MessageBox(MessageBoxOnStandardError);
}

bool Ac97::Send(const DriverRequest& request, void* output, std::uint32_t outputLength) {
    if (!channel_) {
        return false;
    }
    const DriverRequestBytes bytes = request.Encode();
    return channel_->Control(driver::kPortRequestCode, bytes.data(), kDriverRequestSize, output,
                             outputLength);
}

// Sleeps until the tick count has moved on by the interval: the thread gives the processor away instead of
// spinning, and a sleep that ends early is made up. The unsigned difference also ends the wait when the count
// wraps.
void Ac97::WaitPollInterval() {
    const std::uint32_t start = tickCount_();
    for (std::uint32_t waited = 0; waited < kPollIntervalMs; waited = tickCount_() - start) {
        sleep_(kPollIntervalMs - waited);
    }
}

bool Ac97::Open() {
    if (channel_) {
        return true;
    }
    codecUnready_ = false;
    channel_ = driver::DriverTable::Open(driver::kCardDeviceName);
    return channel_ != nullptr;
}

bool Ac97::Close() {
    if (!channel_) {
        return false;
    }
    const std::unique_ptr<driver::DeviceChannel> closing = std::move(channel_);
    return closing->Close();
}

bool Ac97::WritePort(std::uint16_t port, std::uint16_t width, std::uint32_t value) {
    return Send(DriverRequest::Write(port, width, value), nullptr, 0);
}

bool Ac97::ReadPort(std::uint16_t port, std::uint16_t width, void* out) {
    // A driver that fails without writing leaves the fill in place, so the caller sees all ones.
    std::uint8_t result[4];
    std::memset(result, 0xFF, sizeof result);
    const std::uint32_t length = driver::WidthBytes(width);
    const bool ok = Send(DriverRequest::Read(port, width), result, length);
    // The buffer is little-endian; assembling the value keeps that true on any host.
    std::uint32_t value = 0;
    for (std::uint32_t i = length; i > 0; --i) {
        value = (value << 8) | result[i - 1];
    }
    switch (width) {
    case WIDTH_8: {
        const auto narrow = static_cast<std::uint8_t>(value);
        std::memcpy(out, &narrow, sizeof narrow);
        break;
    }
    case WIDTH_16: {
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(out, &narrow, sizeof narrow);
        break;
    }
    case WIDTH_32:
        std::memcpy(out, &value, sizeof value);
        break;
    default:
        break;
    }
    return ok;
}

bool Ac97::ReadRegister(std::uint8_t reg, std::uint16_t* out) {
    const bool addressed = WritePort(PORT_CODEC_ADDRESS, WIDTH_8, reg);
    const bool read = ReadPort(PORT_CODEC_DATA, WIDTH_16, out);
    return addressed && read;
}

// Polls the status until the codec is ready: up to 101 polls, each unready one followed by the interval.
// Once a wait has given up, a codec that stays unready would cost every later write half a second of it: a
// restore of the whole desk would hold the program for twenty. Until a poll sees the codec ready again,
// each write looks at the ready bit once and does not wait.
bool Ac97::AwaitReady(bool* lastPollOk) {
    const int limit = codecUnready_ ? 0 : kPollLimit;
    for (int poll = 0; poll <= limit; ++poll) {
        // A failed poll leaves the all-ones fill, whose ready bit ends the wait; the poll's failure still
        // makes the write report false.
        std::uint8_t status = 0;
        *lastPollOk = ReadPort(PORT_CODEC_ADDRESS, WIDTH_8, &status);
        if ((status & CODEC_READY) != 0) {
            codecUnready_ = false;
            return true;
        }
        if (!codecUnready_) {
            WaitPollInterval();
        }
    }
    codecUnready_ = true;
    return false;
}

bool Ac97::WriteRegister(std::uint8_t reg, std::uint16_t value) {
    if (!channel_) {
        return false;
    }
    bool lastPollOk = false;
    if (!AwaitReady(&lastPollOk)) {
        return false;
    }
    const bool addressed = WritePort(PORT_CODEC_ADDRESS, WIDTH_8, reg);
    const bool written = WritePort(PORT_CODEC_DATA, WIDTH_16, value);
    return lastPollOk && addressed && written;
}

bool Ac97::ModifyRegister(std::uint8_t reg, std::uint16_t value, std::uint16_t mask) {
    std::uint16_t current = 0;
    // Writing back a value that was never read would set every bit outside the mask (the all-ones fill):
    // the mute bit and the other side's attenuation would be corrupted. Leave the register alone instead.
    if (!ReadRegister(reg, &current)) {
        return false;
    }
    const auto updated = static_cast<std::uint16_t>((current & ~mask) | (value & mask));
    return WriteRegister(reg, updated);
}

bool Ac97::Initialize() {
    if (!channel_) {
        return false;
    }
    WritePort(PORT_SETUP, WIDTH_32, kSetupBegin);
    WritePort(PORT_SETUP, WIDTH_32, kSetupCodecLink);
    const bool reset = WriteRegister(kResetRegister, 0x0000);
    WritePort(PORT_SETUP, WIDTH_32, kSetupRunning);
    if (!reset) {
        messageBox_("FATAL: AC97 Codec not ready?", "AC97 VXD Handler");
    }
    return reset;
}

int Ac97::ChangeDescriptor() const {
    return channel_ ? channel_->ChangeDescriptor() : -1;
}

Ac97::CardChanges Ac97::TakeChanges() {
    return channel_ ? CardChanges(channel_->TakeChanges()) : CardChanges();
}
