#pragma once

#include "driver/ChangedRegisters.h"
#include "driver/CodecRegisters.h"
#include "driver/PortDecoder.h"
#include "driver/alsa/ControlSet.h"

#include <string>
#include <vector>

// A real card's codec registers over the mixer controls that the kernel's AC97 layer publishes for them.
// The codec layer keeps seeing the 5-bit AC97 codec it was written for:
// - each register field the desk uses maps to one control, found by name once, when the card is opened;
// - playback volumes and the mute switches are inverted (switch 1 = not muted, volume = max - attenuation);
//   capture volume, mic boost, the 3D controls and the enumerations are not;
// - a volume's range comes from the card: a 6-bit control takes the 5-bit attenuation a as max - a, the same
//   dB, and an attenuation above 31 on the card reads as 31; every value is clamped to the control's range
//   before it is written, since the kernel would mask it silently;
// - a level quieter than the 5-bit field can hold (a desktop's low volume on a 6-bit Master) is kept when the
//   field's quietest attenuation is written over it: the desk shows such a level at its bottom, and raising
//   it to the bottom with every write (a mute, a restore) would make it up to 47 dB louder. The card's own
//   attenuation of such a control is read and written through Attenuation and SetAttenuation;
// - a write changes only the controls whose value changes; a read composes the register from the controls'
//   current values, and bits that no control holds (and fields whose control the card lacks) read back as
//   last written, as a codec keeps them;
// - a reset (a write to register 0x00) changes nothing: the card is shared with the kernel and with other
//   programs, and the desk puts its own state back right after it anyway;
// - the setup port is the kernel's business: its writes are accepted and ignored, and the codec always
//   reports ready.
namespace driver {

class ControlRegisters : public RegisterFile {
public:
    explicit ControlRegisters(ControlSet& controls);

    bool Answers() const override { return controls_.Present(); }
    std::uint8_t Latched() const override { return latched_; }
    void Latch(std::uint8_t reg) override { latched_ = reg & 0x7F; }
    bool CodecReady() const override { return true; }
    void WriteSetup(std::uint32_t) override {}
    std::uint32_t ReadSetup() const override { return 0; }
    std::optional<std::uint16_t> ReadRegister(std::uint8_t reg) override;
    bool WriteRegister(std::uint8_t reg, std::uint16_t value) override;

    // The desk functions whose controls the card lacks (their fields live on in the registers' shadow), in
    // the desk's order, for example "In-2-Out".
    const std::vector<std::string>& Lacking() const { return lacking_; }

    // The registers that the controls of these handles hold a field of.
    ChangedRegisters RegistersOf(const std::vector<int>& handles) const;

    // A volume register's left and right attenuation in the control's own steps (1.5 dB on the AC97 layer's
    // controls), which reach below the register's 5-bit fields on a 6-bit control; a mono control gives
    // both sides the same. nullopt where the register has no volume control or the card refused the read.
    std::optional<std::array<int, 2>> Attenuation(std::uint8_t reg);
    // Sets them, each clamped to the control's range; false where Attenuation would give nullopt or the
    // card refused the write.
    bool SetAttenuation(std::uint8_t reg, std::array<int, 2> attenuation);

private:
    struct Binding {
        std::size_t rule;
        ControlInfo control;
    };

    std::optional<ControlValues> ControlValuesFor(const Binding& binding, std::uint16_t value) const;
    const Binding* VolumeBinding(std::uint8_t reg) const;

    ControlSet& controls_;
    std::uint8_t latched_ = 0;
    CodecRegisters shadow_{};
    std::array<std::vector<Binding>, kCodecRegisterCount> bindings_;
    std::vector<std::string> lacking_;
};

} // namespace driver
