#include "codec/Ac97.h"
#include "driver/DeviceDriver.h"

#include <algorithm>
#include <array>
#include <climits>

// The mixer functions: each changes or reads one field of one codec register. A setter's true means the
// channel was open and the arguments were accepted; what the register access did is not passed on, since
// the console never looks at it and simply writes again on the next change.
namespace {

constexpr int kDestinationCount = 12;
constexpr std::uint8_t kRecordSelect = 0x1A;
constexpr std::uint8_t kRecordGain = 0x1C;
constexpr std::uint8_t kMicVolume = 0x0E;
constexpr std::uint8_t kGeneralPurpose = 0x20;
constexpr std::uint8_t k3DControl = 0x22;

constexpr std::uint16_t kMuteBit = 0x8000;
constexpr std::uint16_t kMicBoostBit = 0x0040;
constexpr int kMaxLevel = 31;
constexpr int kMaxGain = 15;
constexpr int kMaxSource = 11;
constexpr int kMax3DDepth = 3;

bool ValidDestination(int dest) {
    return dest >= 0 && dest < kDestinationCount;
}

std::uint8_t DestinationRegister(int dest) {
    return static_cast<std::uint8_t>(2 * (dest + 1));
}

// Both 5-bit (or 4-bit) fields of a stereo register, selected by the side flags.
std::uint16_t SideMask(std::uint8_t sides, std::uint16_t field) {
    std::uint16_t mask = 0;
    if ((sides & Ac97::SIDE_LEFT) != 0) {
        mask |= static_cast<std::uint16_t>(field << 8);
    }
    if ((sides & Ac97::SIDE_RIGHT) != 0) {
        mask |= field;
    }
    return mask;
}

// A snapshot's odd value must reach the codec as it was written: a negative or huge value is encoded in 16
// bits as two's complement gives it. The arithmetic is unsigned, where it wraps instead of overflowing.
unsigned Wrapped(int value) {
    return static_cast<unsigned>(value);
}

// The value in both bytes.
std::uint16_t BothBytes(unsigned value) {
    return static_cast<std::uint16_t>(value * 0x0101U);
}

// The attenuation of a level on the fader's scale continued downwards, for any level a caller may hold: above
// the top is no attenuation, and below the deepest an int can count the card's own range stops it anyway.
int CardAttenuation(int level) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(kMaxLevel) - level, 0, INT_MAX));
}

int Bit(std::uint16_t value, std::uint16_t bit) {
    return (value & bit) != 0 ? 1 : 0;
}

} // namespace

std::uint16_t Ac97::Read(std::uint8_t reg) {
    std::uint16_t value = 0;
    // A failed read delivers the all-ones fill, which the getters pass on as they find it.
    ReadRegister(reg, &value);
    return value;
}

// A register read for following the card: nothing while the channel is closed, and a failed read is
// reported rather than passed on as the all-ones fill.
bool Ac97::ReadReported(std::uint8_t reg, std::uint16_t* value) {
    return IsOpen() && ReadRegister(reg, value);
}

bool Ac97::SetDestinationVolume(int dest, int level, std::uint8_t sides) {
    if (!IsOpen()) {
        return false;
    }
    if (level > kMaxLevel || !ValidDestination(dest)) {
        return false;
    }
    // The codec attenuates: level 31 is attenuation 0, the loudest; level 0 is the quietest, not a mute.
    ModifyRegister(DestinationRegister(dest), BothBytes(Wrapped(kMaxLevel) - Wrapped(level)),
                   SideMask(sides, 0x001F));
    return true;
}

bool Ac97::SetDestinationMute(int dest, std::uint8_t on) {
    if (!IsOpen() || !ValidDestination(dest)) {
        return false;
    }
    ModifyRegister(DestinationRegister(dest), on != 0 ? kMuteBit : 0, kMuteBit);
    return true;
}

int Ac97::GetDestinationMute(int dest) {
    if (!IsOpen()) {
        return -1;
    }
    if (!ValidDestination(dest)) {
        return 0;
    }
    return Bit(Read(DestinationRegister(dest)), kMuteBit);
}

bool Ac97::SetRecordGain(int gain, std::uint8_t sides) {
    if (!IsOpen() || gain > kMaxGain) {
        return false;
    }
    ModifyRegister(kRecordGain, BothBytes(Wrapped(gain)), SideMask(sides, 0x000F));
    return true;
}

bool Ac97::SetRecordMute(std::uint8_t on) {
    if (!IsOpen()) {
        return false;
    }
    ModifyRegister(kRecordGain, on != 0 ? kMuteBit : 0, kMuteBit);
    return true;
}

int Ac97::GetRecordMute() {
    if (!IsOpen()) {
        return -1;
    }
    return Bit(Read(kRecordGain), kMuteBit);
}

bool Ac97::SetRecordSource(int source) {
    if (!IsOpen() || source > kMaxSource) {
        return false;
    }
    WriteRegister(kRecordSelect, BothBytes(Wrapped(source)));
    return true;
}

int Ac97::GetRecordSource() {
    if (!IsOpen()) {
        return -1;
    }
    return Read(kRecordSelect) & 0x000F;
}

bool Ac97::SetMicBoost(std::uint8_t on) {
    if (!IsOpen()) {
        return false;
    }
    ModifyRegister(kMicVolume, on != 0 ? kMicBoostBit : 0, kMicBoostBit);
    return true;
}

int Ac97::GetMicBoost() {
    if (!IsOpen()) {
        return -1;
    }
    return Bit(Read(kMicVolume), kMicBoostBit);
}

bool Ac97::SetGeneralFlags(std::uint16_t value, std::uint16_t mask) {
    if (!IsOpen()) {
        return false;
    }
    ModifyRegister(kGeneralPurpose, value, mask);
    return true;
}

std::uint16_t Ac97::GetGeneralFlags(std::uint16_t mask) {
    if (!IsOpen()) {
        return 0;
    }
    return Read(kGeneralPurpose) & mask;
}

bool Ac97::Set3DDepth(int level) {
    if (!IsOpen() || level > kMax3DDepth) {
        return false;
    }
    // The depth sits in bits 3..2, every other bit written as 0; a negative level from a snapshot is
    // encoded unchanged (-1 writes 0xFFFC).
    WriteRegister(k3DControl, static_cast<std::uint16_t>(Wrapped(level) * 4U));
    return true;
}

bool Ac97::CardChanges::Destination(int dest) const {
    return ValidDestination(dest) && registers_.Has(DestinationRegister(dest));
}

bool Ac97::CardChanges::RecordGain() const {
    return registers_.Has(kRecordGain);
}

bool Ac97::CardChanges::RecordSource() const {
    return registers_.Has(kRecordSelect);
}

bool Ac97::CardChanges::MicBoost() const {
    return registers_.Has(kMicVolume);
}

bool Ac97::CardChanges::GeneralFlags() const {
    return registers_.Has(kGeneralPurpose);
}

bool Ac97::CardChanges::Depth3D() const {
    return registers_.Has(k3DControl);
}

int Ac97::Get3DDepth() {
    if (!IsOpen()) {
        return 0;
    }
    // No mask: bits above the depth field come along, as a snapshot has always recorded them.
    return Read(k3DControl) >> 2;
}

bool Ac97::ReadDestination(int dest, int* left, int* right, bool* muted) {
    std::uint16_t value = 0;
    if (!ValidDestination(dest) || !ReadReported(DestinationRegister(dest), &value)) {
        return false;
    }
    *left = kMaxLevel - ((value >> 8) & 0x1F);
    *right = kMaxLevel - (value & 0x1F);
    *muted = (value & kMuteBit) != 0;
    return true;
}

bool Ac97::ReadRecordGain(int* left, int* right, bool* muted) {
    std::uint16_t value = 0;
    if (!ReadReported(kRecordGain, &value)) {
        return false;
    }
    *left = (value >> 8) & 0x0F;
    *right = value & 0x0F;
    *muted = (value & kMuteBit) != 0;
    return true;
}

bool Ac97::ReadRecordSource(int* source) {
    std::uint16_t value = 0;
    if (!ReadReported(kRecordSelect, &value)) {
        return false;
    }
    // The same field as GetRecordSource, so a snapshot and the desk agree on what is recorded.
    *source = value & 0x000F;
    return true;
}

bool Ac97::ReadMicBoost(bool* on) {
    std::uint16_t value = 0;
    if (!ReadReported(kMicVolume, &value)) {
        return false;
    }
    *on = (value & kMicBoostBit) != 0;
    return true;
}

bool Ac97::ReadGeneralFlags(std::uint16_t* flags) {
    std::uint16_t value = 0;
    if (!ReadReported(kGeneralPurpose, &value)) {
        return false;
    }
    *flags = value;
    return true;
}

bool Ac97::Read3DDepth(int* depth) {
    std::uint16_t value = 0;
    if (!ReadReported(k3DControl, &value)) {
        return false;
    }
    *depth = (value >> 2) & kMax3DDepth;
    return true;
}

bool Ac97::ReadCardLevels(int dest, int* left, int* right) {
    std::array<int, 2> attenuation{};
    if (!channel_ || !ValidDestination(dest) ||
        !channel_->ReadAttenuation(DestinationRegister(dest), attenuation)) {
        return false;
    }
    *left = kMaxLevel - attenuation[0];
    *right = kMaxLevel - attenuation[1];
    return true;
}

bool Ac97::WriteCardLevels(int dest, int left, int right) {
    return channel_ && ValidDestination(dest) &&
           channel_->WriteAttenuation(DestinationRegister(dest),
                                      {CardAttenuation(left), CardAttenuation(right)});
}
