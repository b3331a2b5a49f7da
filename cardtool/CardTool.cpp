#include "cardtool/CardTool.h"

#include "codec/Ac97.h"
#include "driver/CodecRegisters.h"
#include "driver/SoundServer.h"
#include "driver/choice/CardChoice.h"
#include "driver/emulated/CardFile.h"
#include "driver/emulated/CardPorts.h"
#include "platform/AppFolder.h"
#include "platform/SettingsFile.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace driver {
namespace {

constexpr int kDone = 0;
constexpr int kCardUnreachable = 1;
constexpr int kBadInput = 2;
constexpr std::uint32_t kHighestRegister = 0x7E;

constexpr const char* kUsage =
    "usage: orvalo-card [--device=NAME] COMMAND\n"
    "Looks at and changes the sound card that Orvalo drives.\n"
    "\n"
    "  cards                list the ALSA cards, the one 'auto' takes and the desk\n"
    "                       functions each lacks\n"
    "  dump                 print every even codec register (and the emulated card's\n"
    "                       setup register)\n"
    "  get REG              print one codec register\n"
    "  set REG VALUE        write a codec register through the card's ports\n"
    "  reset                emulated card: power it on again (power-on values, faults\n"
    "                       cleared)\n"
    "  fault none|not-ready|fail|no-device\n"
    "                       emulated card: make it misbehave towards the console\n"
    "  --help               print this text\n"
    "\n"
    "--device=NAME chooses the card: auto, emulated, or an ALSA control name such as\n"
    "hw:0; without it, [Card] Device= of Orvalo.INI does, else auto.\n"
    "REG is an even register number 0x00 to 0x7E; numbers are decimal or 0x-hex.\n";

std::string Hex(std::uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string RegisterLine(std::uint8_t reg, std::uint16_t value) {
    return Hex(reg, 2) + "=" + Hex(value, 4);
}

// Decimal, or hexadecimal after 0x; digits only, no sign, at most 32 bits.
std::optional<std::uint32_t> ParseNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// What a command line asks for, checked completely before the card is touched.
struct Command {
    enum class Kind { Help, Cards, Dump, Get, Set, Reset, Fault } kind = Kind::Help;
    std::uint8_t reg = 0;
    std::uint16_t value = 0;
    CardFault fault = CardFault::None;
};

std::optional<std::uint32_t> Number(std::string_view text, std::string& error) {
    const std::optional<std::uint32_t> value = ParseNumber(text);
    if (!value) {
        error = "bad number '" + std::string(text) + "'";
    }
    return value;
}

std::optional<std::uint8_t> Register(std::string_view text, std::string& error) {
    const std::optional<std::uint32_t> reg = Number(text, error);
    if (!reg) {
        return std::nullopt;
    }
    if (*reg > kHighestRegister) {
        error = "register '" + std::string(text) + "' is out of range (0x00 to 0x7E)";
        return std::nullopt;
    }
    if (*reg % 2 != 0) {
        error = "register '" + std::string(text) + "' is odd; codec registers are even";
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*reg);
}

// Operand readers, one per form of command: each fills the command from the operands after the command's
// name, whose number the form has already checked, or says what is wrong in `error`.
using Operands = std::vector<std::string>;

bool ReadNoOperands(const Operands& /*operands*/, Command& /*command*/, std::string& /*error*/) {
    return true;
}

bool ReadRegisterOperand(const Operands& operands, Command& command, std::string& error) {
    const auto reg = Register(operands[0], error);
    if (!reg) {
        return false;
    }
    command.reg = *reg;
    return true;
}

bool ReadRegisterAndValue(const Operands& operands, Command& command, std::string& error) {
    const auto reg = Register(operands[0], error);
    if (!reg) {
        return false;
    }
    const auto value = Number(operands[1], error);
    if (!value) {
        return false;
    }
    if (*value > 0xFFFF) {
        error = "value '" + operands[1] + "' does not fit in 16 bits";
        return false;
    }
    command.reg = *reg;
    command.value = static_cast<std::uint16_t>(*value);
    return true;
}

bool ReadFault(const Operands& operands, Command& command, std::string& error) {
    const auto fault = ParseCardFault(operands[0]);
    if (!fault) {
        error = "unknown fault '" + operands[0] + "' (none, not-ready, fail or no-device)";
        return false;
    }
    command.fault = *fault;
    return true;
}

// Every command the tool knows: its name, its form as a usage error shows it, its number of operands and
// the reader of those.
struct CommandForm {
    const char* name;
    const char* usage;
    std::size_t operands;
    Command::Kind kind;
    bool (*read)(const Operands& operands, Command& command, std::string& error);
};

constexpr CommandForm kCommandForms[] = {
    {.name = "--help", .usage = "--help", .operands = 0, .kind = Command::Kind::Help, .read = ReadNoOperands},
    {.name = "cards", .usage = "cards", .operands = 0, .kind = Command::Kind::Cards, .read = ReadNoOperands},
    {.name = "dump", .usage = "dump", .operands = 0, .kind = Command::Kind::Dump, .read = ReadNoOperands},
    {.name = "reset", .usage = "reset", .operands = 0, .kind = Command::Kind::Reset, .read = ReadNoOperands},
    {.name = "get",
     .usage = "get REG",
     .operands = 1,
     .kind = Command::Kind::Get,
     .read = ReadRegisterOperand},
    {.name = "set",
     .usage = "set REG VALUE",
     .operands = 2,
     .kind = Command::Kind::Set,
     .read = ReadRegisterAndValue},
    {.name = "fault",
     .usage = "fault none|not-ready|fail|no-device",
     .operands = 1,
     .kind = Command::Kind::Fault,
     .read = ReadFault},
};

const CommandForm* FormOf(std::string_view name) {
    for (const CommandForm& form : kCommandForms) {
        if (name == form.name) {
            return &form;
        }
    }
    return nullptr;
}

// The command's name picks its form, the form checks the number of operands, and its reader the operands.
std::optional<Command> Parse(const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "missing command (try --help)";
        return std::nullopt;
    }
    const CommandForm* form = FormOf(args[0]);
    if (form == nullptr) {
        error = "unknown command '" + args[0] + "' (try --help)";
        return std::nullopt;
    }
    if (args.size() != form->operands + 1) {
        error = "usage: orvalo-card " + std::string(form->usage);
        return std::nullopt;
    }
    Command command;
    command.kind = form->kind;
    if (!form->read(Operands(args.begin() + 1, args.end()), command, error)) {
        return std::nullopt;
    }
    return command;
}

// Carries out a checked command on the card's state, under the card's lock. A register access leaves the
// latch as it found it: a program sharing the card may be between its address write and its data write,
// and that data must still reach the register it chose.
void Apply(const Command& command, CardState& state, std::ostream& out) {
    const std::uint8_t latched = state.latched;
    switch (command.kind) {
    case Command::Kind::Dump:
        out << "setup=" << Hex(state.setup, 8) << '\n';
        for (std::uint32_t reg = 0; reg <= kHighestRegister; reg += 2) {
            out << RegisterLine(static_cast<std::uint8_t>(reg),
                                ReadCodec(state.registers, static_cast<std::uint8_t>(reg)))
                << '\n';
        }
        break;
    case Command::Kind::Get:
        // Read as the codec layer reads: latch the number, then read the data port.
        WriteCardPort(state, driver::PORT_CODEC_ADDRESS, command.reg);
        out << RegisterLine(command.reg,
                            static_cast<std::uint16_t>(ReadCardPort(state, driver::PORT_CODEC_DATA)))
            << '\n';
        state.latched = latched;
        break;
    case Command::Kind::Set:
        WriteCardPort(state, driver::PORT_CODEC_ADDRESS, command.reg);
        WriteCardPort(state, driver::PORT_CODEC_DATA, command.value);
        state.latched = latched;
        break;
    case Command::Kind::Reset:
        state = PowerOnCard();
        break;
    case Command::Kind::Fault:
        state.fault = command.fault;
        break;
    case Command::Kind::Help:
    case Command::Kind::Cards:
        break;
    }
}

// The desk functions a card has no control for; none when it cannot be opened.
std::vector<std::string> LackingOnTheCard(const std::string& device) {
    std::string error;
    const std::unique_ptr<AlsaRegisters> card = OpenAlsaRegisters(device, error);
    return card ? card->Lacking() : std::vector<std::string>{};
}

// The sound server of this user that holds the card, if any.
std::string SharedWithOnThisMachine(const std::string& device) {
    return SharedWithText(FindSoundServer(CardNumber(device)));
}

// A command on a real card, through the register file over its controls. Reset and the fault switches
// belong to the emulated card.
int RunOnRealCard(const Command& command, const std::string& device, std::ostream& out, std::ostream& err) {
    if (command.kind == Command::Kind::Reset || command.kind == Command::Kind::Fault) {
        err << "orvalo-card: " << (command.kind == Command::Kind::Reset ? "reset" : "fault")
            << " works on the emulated card only; " << device << " is a real card\n";
        return kBadInput;
    }
    std::string error;
    const std::unique_ptr<AlsaRegisters> card = OpenAlsaRegisters(device, error);
    if (!card) {
        err << "orvalo-card: " << error << '\n';
        return kCardUnreachable;
    }
    const auto read = [&](std::uint8_t reg) {
        WritePort(*card, driver::PORT_CODEC_ADDRESS, reg);
        const std::optional<std::uint32_t> value = ReadPort(*card, driver::PORT_CODEC_DATA);
        if (!value) {
            return false;
        }
        out << RegisterLine(reg, static_cast<std::uint16_t>(*value)) << '\n';
        return true;
    };
    bool done = true;
    switch (command.kind) {
    case Command::Kind::Dump:
        for (std::uint32_t reg = 0; reg <= kHighestRegister && done; reg += 2) {
            done = read(static_cast<std::uint8_t>(reg));
        }
        break;
    case Command::Kind::Get:
        done = read(command.reg);
        break;
    case Command::Kind::Set:
        done = WritePort(*card, driver::PORT_CODEC_ADDRESS, command.reg) &&
               WritePort(*card, driver::PORT_CODEC_DATA, command.value);
        break;
    default:
        break;
    }
    if (!done) {
        err << "orvalo-card: " << device << ": the card refused the request\n";
        return kCardUnreachable;
    }
    return kDone;
}

} // namespace

void DescribeCards(const std::vector<AlsaCardInfo>& cards, const LackingOf& lackingOf,
                   const SharedWithOf& sharedWithOf, std::ostream& out) {
    const std::optional<std::size_t> chosen = AutoChoice(cards);
    if (cards.empty()) {
        out << "no ALSA cards\n";
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        out << cards[i].device << "  " << CardTitle(cards[i]) << (chosen == i ? "  [auto]" : "") << '\n';
        if (!IsAc97Card(cards[i])) {
            out << "      not served by the kernel's AC97 layer\n";
            continue;
        }
        const std::vector<std::string> lacking = lackingOf(cards[i].device);
        for (std::size_t j = 0; j < lacking.size(); ++j) {
            out << (j == 0 ? "      lacks: " : ", ") << lacking[j] << (j + 1 == lacking.size() ? "\n" : "");
        }
        const std::string sharedWith = sharedWithOf(cards[i].device);
        if (!sharedWith.empty()) {
            out << "      mixer shared with " << sharedWith << '\n';
        }
    }
    if (!chosen) {
        out << "auto takes the emulated card\n";
    }
}

int RunCardTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    const std::optional<std::string> deviceOption = TakeDeviceOption(args);
    std::string error;
    const std::optional<Command> command = Parse(args, error);
    if (!command) {
        err << "orvalo-card: " << error << '\n';
        return kBadInput;
    }
    if (command->kind == Command::Kind::Help) {
        out << kUsage;
        return kDone;
    }
    if (command->kind == Command::Kind::Cards) {
        DescribeCards(ListAlsaCards(), LackingOnTheCard, SharedWithOnThisMachine, out);
        return kDone;
    }
    const std::string device = ResolveDevice(
        deviceOption ? *deviceOption
                     : ConfiguredDevice(platform::GetAppFolder() + platform::settings::kFileName));
    if (device != kEmulatedDevice) {
        return RunOnRealCard(*command, device, out, err);
    }
    std::unique_ptr<CardFile> card = CardFile::Open(error);
    if (!card || !card->Access([&](CardState& state) { Apply(*command, state, out); })) {
        err << "orvalo-card: " << (error.empty() ? "the card's state cannot be reached" : error) << '\n';
        return kCardUnreachable;
    }
    return kDone;
}

} // namespace driver
