#include "driver/CodecRegisters.h"

namespace driver {
namespace {

constexpr std::uint8_t kResetRegister = 0x00;

// Which 5-bit volume fields a register has; they decide what a written bit 5 or 13 does.
enum VolumeFields : std::uint8_t { NoFields = 0, RightField = 1, BothFields = 3 };

struct RegisterRule {
    std::uint8_t reg;
    std::uint16_t powerOn;
    std::uint16_t writable;
    VolumeFields fields;
};

// The registers the codec has; every other one reads 0 and ignores writes.
constexpr RegisterRule kRules[] = {
    {0x00, 0x0000, 0x0000, NoFields},   // reset; read-only
    {0x02, 0x8000, 0x9F1F, BothFields}, // master
    {0x04, 0x8000, 0x9F1F, BothFields}, // headphone
    {0x06, 0x8000, 0x801F, RightField}, // mono
    {0x08, 0x0F0F, 0x0F0F, NoFields},   // tone
    {0x0A, 0x0000, 0x801E, NoFields},   // PC beep, 4 bits at 4..1
    {0x0C, 0x8008, 0x801F, RightField}, // phone
    {0x0E, 0x8008, 0x805F, RightField}, // mic, with the boost at bit 6
    {0x10, 0x8808, 0x9F1F, BothFields}, // line in
    {0x12, 0x8808, 0x9F1F, BothFields}, // CD
    {0x14, 0x8808, 0x9F1F, BothFields}, // video
    {0x16, 0x8808, 0x9F1F, BothFields}, // aux
    {0x18, 0x8808, 0x9F1F, BothFields}, // PCM out
    {0x1A, 0x0000, 0x0707, NoFields},   // record select
    {0x1C, 0x8000, 0x8F0F, NoFields},   // record gain, 4-bit fields
    {0x1E, 0x8000, 0x800F, NoFields},   // record gain mic
    {0x20, 0x0000, 0xBF80, NoFields},   // general purpose
    {0x22, 0x0000, 0x0F0F, NoFields},   // 3D control
    {0x26, 0x000F, 0xFF00, NoFields},   // power-down; the low nibble reports the sections ready
    {0x7C, 0x4F52, 0x0000, NoFields},   // vendor ID 1
    {0x7E, 0x5601, 0x0000, NoFields},   // vendor ID 2
};

const RegisterRule* FindRule(std::uint8_t reg) {
    for (const RegisterRule& rule : kRules) {
        if (rule.reg == reg) {
            return &rule;
        }
    }
    return nullptr;
}

std::size_t Index(std::uint8_t reg) {
    return (reg & 0x7F) >> 1;
}

} // namespace

void ResetCodec(CodecRegisters& registers) {
    registers.fill(0);
    for (const RegisterRule& rule : kRules) {
        registers[Index(rule.reg)] = rule.powerOn;
    }
}

std::uint16_t ReadCodec(const CodecRegisters& registers, std::uint8_t reg) {
    if ((reg & 1) != 0) {
        return 0;
    }
    return registers[Index(reg)];
}

std::uint16_t FiveBitVolume(std::uint16_t value, bool left, bool right) {
    if (left && (value & 0x2000) != 0) {
        value = static_cast<std::uint16_t>((value & ~0x3F00) | 0x1F00);
    }
    if (right && (value & 0x0020) != 0) {
        value = static_cast<std::uint16_t>((value & ~0x003F) | 0x001F);
    }
    return value;
}

void WriteCodec(CodecRegisters& registers, std::uint8_t reg, std::uint16_t value) {
    reg &= 0x7F;
    if (reg == kResetRegister) {
        ResetCodec(registers);
        return;
    }
    const RegisterRule* rule = FindRule(reg);
    if (rule == nullptr) {
        return;
    }
    value = FiveBitVolume(value, rule->fields == BothFields, (rule->fields & RightField) != 0);
    registers[Index(reg)] = (registers[Index(reg)] & ~rule->writable) | (value & rule->writable);
}

} // namespace driver
