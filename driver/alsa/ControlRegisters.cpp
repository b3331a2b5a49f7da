#include "driver/alsa/ControlRegisters.h"

#include <algorithm>

namespace driver {
namespace {

// How a register field becomes a control value.
enum class Coding {
    Mute,        // switch 1 = not muted
    Attenuation, // volume = max - attenuation
    Plain,       // value = field
    Item,        // enumeration item number = field
};

struct FieldRule {
    std::uint8_t reg;
    const char* control;
    Coding coding;
    std::uint8_t fields;                // 1, or 2 for a left and a right field
    std::array<std::uint8_t, 2> shifts; // lowest bit of the left (or only) and the right field
    std::uint8_t bits;                  // width of a field
    const char* function;               // the desk function that needs the control
    bool alternative = false;           // used only when the card lacks the rule before it
};

#define ORVALO_STRIP(reg, name, function)                                                                    \
    {reg, name " Playback Switch", Coding::Mute, 1, {15, 0}, 1, function}, {                                 \
        reg, name " Playback Volume", Coding::Attenuation, 2, {8, 0}, 5, function                            \
    }

constexpr FieldRule kRules[] = {
    ORVALO_STRIP(0x10, "Line", "Line"),
    ORVALO_STRIP(0x12, "CD", "CD"),
    ORVALO_STRIP(0x16, "Aux", "Aux"),
    ORVALO_STRIP(0x14, "Video", "Video"),
    {0x0E, "Mic Playback Switch", Coding::Mute, 1, {15, 0}, 1, "Mic"},
    {0x0E, "Mic Playback Volume", Coding::Attenuation, 1, {0, 0}, 5, "Mic"},
    {0x0E, "Mic Boost (+20dB)", Coding::Plain, 1, {6, 0}, 1, "mic boost"},
    ORVALO_STRIP(0x18, "PCM", "Emu Out"),
    {0x1C, "Capture Switch", Coding::Mute, 1, {15, 0}, 1, "Emu In"},
    {0x1C, "Capture Volume", Coding::Plain, 2, {8, 0}, 4, "Emu In"},
    ORVALO_STRIP(0x02, "Master", "Line Out"),
    {0x1A, "Capture Source", Coding::Item, 2, {8, 0}, 3, "record source"},
    {0x20, "Mic Select", Coding::Item, 1, {8, 0}, 1, "mic select"},
    {0x20, "ADC/DAC Loopback", Coding::Plain, 1, {7, 0}, 1, "In-2-Out"},
    {0x20, "3D Control - Switch", Coding::Plain, 1, {13, 0}, 1, "3D"},
    {0x22, "3D Control Sigmatel - Depth", Coding::Plain, 1, {2, 0}, 2, "3D depth"},
    {0x22, "3D Control - Depth", Coding::Plain, 1, {0, 0}, 4, "3D depth", true},
};

#undef ORVALO_STRIP

constexpr std::size_t kRuleCount = std::size(kRules);

std::size_t Index(std::uint8_t reg) {
    return (reg & 0x7F) >> 1;
}

// The registers with 5-bit attenuation fields: the desk's destinations.
bool HasAttenuation(std::uint8_t reg) {
    return std::any_of(std::begin(kRules), std::end(kRules), [reg](const FieldRule& rule) {
        return rule.reg == reg && rule.coding == Coding::Attenuation;
    });
}

// A 5-bit codec answers a written bit 5 (or 13) of a volume field with the quietest attenuation.
std::uint16_t AsFiveBitCodec(std::uint8_t reg, std::uint16_t value) {
    return HasAttenuation(reg) ? FiveBitVolume(value, true, true) : value;
}

long FieldMax(const FieldRule& rule) {
    return (1L << rule.bits) - 1;
}

std::uint16_t FieldMask(const FieldRule& rule, int field) {
    return static_cast<std::uint16_t>(FieldMax(rule) << rule.shifts[field]);
}

long FieldOf(const FieldRule& rule, int field, std::uint16_t value) {
    return (value >> rule.shifts[field]) & FieldMax(rule);
}

// The control value for a field; nullopt when the control cannot take it (an item the card does not have).
std::optional<long> ToControl(const FieldRule& rule, const ControlInfo& control, long field) {
    switch (rule.coding) {
    case Coding::Mute:
        return field != 0 ? control.min : control.max;
    case Coding::Attenuation:
        return std::clamp(control.max - field, control.min, control.max);
    case Coding::Plain:
        return std::clamp(field, control.min, control.max);
    case Coding::Item:
        if (field >= static_cast<long>(control.items)) {
            return std::nullopt;
        }
        return field;
    }
    return std::nullopt;
}

// The field for a control value; nullopt when the field cannot hold it (an item above the field's range).
std::optional<long> FromControl(const FieldRule& rule, const ControlInfo& control, long value) {
    switch (rule.coding) {
    case Coding::Mute:
        return value == control.min ? 1 : 0;
    case Coding::Attenuation:
        return std::clamp(control.max - value, 0L, FieldMax(rule));
    case Coding::Plain:
        return std::clamp(value, 0L, FieldMax(rule));
    case Coding::Item:
        if (value < 0 || value > FieldMax(rule)) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

} // namespace

ControlRegisters::ControlRegisters(ControlSet& controls) : controls_(controls) {
    ResetCodec(shadow_);
    std::array<bool, kRuleCount> bound{};
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        const FieldRule& rule = kRules[i];
        if (rule.alternative && bound[i - 1]) {
            continue;
        }
        std::optional<ControlInfo> control = controls_.Find(rule.control);
        if (control && control->count >= 1) {
            bindings_[Index(rule.reg)].push_back({i, *control});
            bound[i] = true;
        }
    }
    for (std::size_t i = 0; i < kRuleCount; ++i) {
        const FieldRule& rule = kRules[i];
        const bool covered = bound[i] || (rule.alternative && bound[i - 1]) ||
                             (i + 1 < kRuleCount && kRules[i + 1].alternative && bound[i + 1]);
        if (!covered && std::find(lacking_.begin(), lacking_.end(), rule.function) == lacking_.end()) {
            lacking_.emplace_back(rule.function);
        }
    }
}

std::optional<ControlValues> ControlRegisters::ControlValuesFor(const Binding& binding,
                                                                std::uint16_t value) const {
    const FieldRule& rule = kRules[binding.rule];
    const std::optional<long> left = ToControl(rule, binding.control, FieldOf(rule, 0, value));
    if (!left) {
        return std::nullopt;
    }
    std::optional<long> right = left;
    if (rule.fields == 2) {
        right = ToControl(rule, binding.control, FieldOf(rule, 1, value));
        if (!right) {
            return std::nullopt;
        }
    }
    return ControlValues{*left, *right};
}

std::optional<std::uint16_t> ControlRegisters::ReadRegister(std::uint8_t reg) {
    if ((reg & 1) != 0) {
        return 0;
    }
    std::uint16_t value = shadow_[Index(reg)];
    for (const Binding& binding : bindings_[Index(reg)]) {
        const FieldRule& rule = kRules[binding.rule];
        ControlValues values{};
        if (!controls_.Read(binding.control, values)) {
            return std::nullopt;
        }
        const bool stereo = binding.control.count >= 2;
        std::array<std::optional<long>, 2> fields;
        if (rule.coding == Coding::Mute) {
            // A switch per side mutes the register when either side is off.
            const bool off = values[0] == binding.control.min || (stereo && values[1] == binding.control.min);
            fields[0] = off ? 1 : 0;
        } else {
            fields[0] = FromControl(rule, binding.control, values[0]);
            fields[1] = FromControl(rule, binding.control, stereo ? values[1] : values[0]);
        }
        for (int field = 0; field < rule.fields; ++field) {
            if (!fields[field]) {
                return std::nullopt;
            }
            value = static_cast<std::uint16_t>((value & ~FieldMask(rule, field)) |
                                               (*fields[field] << rule.shifts[field]));
        }
    }
    return value;
}

bool ControlRegisters::WriteRegister(std::uint8_t reg, std::uint16_t value) {
    if ((reg & 1) != 0 || reg == 0x00) {
        return true;
    }
    value = AsFiveBitCodec(reg, value);
    const std::vector<Binding>& bindings = bindings_[Index(reg)];
    // Every field is checked before the card is touched, so a refused write changes nothing.
    std::vector<ControlValues> wanted;
    wanted.reserve(bindings.size());
    for (const Binding& binding : bindings) {
        const std::optional<ControlValues> values = ControlValuesFor(binding, value);
        if (!values) {
            return false;
        }
        wanted.push_back(*values);
    }
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ControlInfo& control = bindings[i].control;
        ControlValues current{};
        if (!controls_.Read(control, current)) {
            return false;
        }
        if (kRules[bindings[i].rule].coding == Coding::Attenuation) {
            // The field's quietest over a level quieter still: the level stays as the card holds it.
            const long bottom = control.max - FieldMax(kRules[bindings[i].rule]);
            for (int side = 0; side < 2; ++side) {
                if (wanted[i][side] == bottom && current[side] < bottom) {
                    wanted[i][side] = current[side];
                }
            }
        }
        const bool same = current[0] == wanted[i][0] && (control.count < 2 || current[1] == wanted[i][1]);
        if (!same && !controls_.Write(control, wanted[i])) {
            return false;
        }
    }
    shadow_[Index(reg)] = value;
    return true;
}

ChangedRegisters ControlRegisters::RegistersOf(const std::vector<int>& handles) const {
    ChangedRegisters registers;
    for (std::size_t i = 0; i < kCodecRegisterCount; ++i) {
        for (const Binding& binding : bindings_[i]) {
            if (std::find(handles.begin(), handles.end(), binding.control.handle) != handles.end()) {
                registers.Add(static_cast<std::uint8_t>(2 * i));
            }
        }
    }
    return registers;
}

const ControlRegisters::Binding* ControlRegisters::VolumeBinding(std::uint8_t reg) const {
    if ((reg & 1) != 0) {
        return nullptr;
    }
    for (const Binding& binding : bindings_[Index(reg)]) {
        if (kRules[binding.rule].coding == Coding::Attenuation) {
            return &binding;
        }
    }
    return nullptr;
}

std::optional<std::array<int, 2>> ControlRegisters::Attenuation(std::uint8_t reg) {
    const Binding* binding = VolumeBinding(reg);
    ControlValues values{};
    if (binding == nullptr || !controls_.Read(binding->control, values)) {
        return std::nullopt;
    }
    const ControlInfo& control = binding->control;
    const long right = control.count >= 2 ? values[1] : values[0];
    return std::array<int, 2>{static_cast<int>(control.max - values[0]),
                              static_cast<int>(control.max - right)};
}

bool ControlRegisters::SetAttenuation(std::uint8_t reg, std::array<int, 2> attenuation) {
    const Binding* binding = VolumeBinding(reg);
    if (binding == nullptr) {
        return false;
    }
    const ControlInfo& control = binding->control;
    const auto value = [&control](int side) {
        return std::clamp(control.max - side, control.min, control.max);
    };
    return controls_.Write(control, {value(attenuation[0]), value(attenuation[1])});
}

} // namespace driver
