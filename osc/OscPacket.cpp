#include "osc/OscPacket.h"

#include <bit>
#include <cstring>

namespace osc {
namespace {

constexpr char kBundleTag[] = "#bundle"; // with its terminating zero, eight bytes

// A cursor over one element's bytes; every read checks the bounds and fails the element once past them.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - at_; }

    std::optional<std::uint32_t> Word() {
        if (Left() < 4) {
            return std::nullopt;
        }
        const std::uint32_t word = std::uint32_t(bytes_[at_]) << 24 | std::uint32_t(bytes_[at_ + 1]) << 16 |
                                   std::uint32_t(bytes_[at_ + 2]) << 8 | std::uint32_t(bytes_[at_ + 3]);
        at_ += 4;
        return word;
    }

    std::optional<std::uint64_t> DoubleWord() {
        const std::optional<std::uint32_t> high = Word();
        const std::optional<std::uint32_t> low = high ? Word() : std::nullopt;
        if (!low) {
            return std::nullopt;
        }
        return std::uint64_t(*high) << 32 | *low;
    }

    // A string ends with a zero byte and is padded with zeros to a multiple of four.
    std::optional<std::string> String() {
        const std::uint8_t* start = bytes_.data() + at_;
        const void* zero = std::memchr(start, 0, Left());
        if (zero == nullptr) {
            return std::nullopt;
        }
        const std::size_t length = std::size_t(static_cast<const std::uint8_t*>(zero) - start);
        const std::size_t padded = (length + 4) & ~std::size_t(3);
        if (padded > Left()) {
            return std::nullopt;
        }
        for (std::size_t i = length; i < padded; ++i) {
            if (start[i] != 0) {
                return std::nullopt;
            }
        }
        std::string text(reinterpret_cast<const char*>(start), length);
        at_ += padded;
        return text;
    }

    std::optional<std::string> Blob() {
        const std::optional<std::uint32_t> size = Word();
        if (!size) {
            return std::nullopt;
        }
        const std::size_t padded = (std::size_t(*size) + 3) & ~std::size_t(3);
        if (*size > Left() || padded > Left()) {
            return std::nullopt;
        }
        std::string data(reinterpret_cast<const char*>(bytes_.data() + at_), *size);
        at_ += padded;
        return data;
    }

    std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count) {
        if (count > Left()) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::optional<Argument> ReadArgument(char type, Reader& reader) {
    Argument argument;
    argument.type = type;
    switch (type) {
    case 'i':
    case 'c':
    case 'r':
    case 'm': {
        const std::optional<std::uint32_t> word = reader.Word();
        if (!word) {
            return std::nullopt;
        }
        argument.integer = std::int32_t(*word);
        return argument;
    }
    case 'h':
    case 't': {
        const std::optional<std::uint64_t> word = reader.DoubleWord();
        if (!word) {
            return std::nullopt;
        }
        argument.integer = std::int64_t(*word);
        return argument;
    }
    case 'f': {
        const std::optional<std::uint32_t> word = reader.Word();
        if (!word) {
            return std::nullopt;
        }
        argument.real = std::bit_cast<float>(*word);
        return argument;
    }
    case 'd': {
        const std::optional<std::uint64_t> word = reader.DoubleWord();
        if (!word) {
            return std::nullopt;
        }
        argument.real = std::bit_cast<double>(*word);
        return argument;
    }
    case 's':
    case 'S': {
        std::optional<std::string> text = reader.String();
        if (!text) {
            return std::nullopt;
        }
        argument.text = std::move(*text);
        return argument;
    }
    case 'b': {
        std::optional<std::string> data = reader.Blob();
        if (!data) {
            return std::nullopt;
        }
        argument.text = std::move(*data);
        return argument;
    }
    case 'T':
    case 'F':
    case 'N':
    case 'I':
        return argument;
    default:
        return std::nullopt;
    }
}

bool ReadMessage(std::span<const std::uint8_t> bytes, std::vector<Message>& messages) {
    Reader reader(bytes);
    std::optional<std::string> address = reader.String();
    if (!address || address->empty() || address->front() != '/') {
        return false;
    }
    // The type tag string is required: without it the arguments cannot be told apart.
    const std::optional<std::string> tags = reader.String();
    if (!tags || tags->empty() || tags->front() != ',') {
        return false;
    }
    Message message{.address = std::move(*address), .arguments = {}};
    for (std::size_t i = 1; i < tags->size(); ++i) {
        std::optional<Argument> argument = ReadArgument((*tags)[i], reader);
        if (!argument) {
            return false;
        }
        message.arguments.push_back(std::move(*argument));
    }
    if (!reader.AtEnd() || messages.size() >= kMaxMessagesPerPacket) {
        return false;
    }
    messages.push_back(std::move(message));
    return true;
}

bool ReadElement(std::span<const std::uint8_t> bytes, int depth, std::vector<Message>& messages) {
    if (bytes.size() % 4 != 0 || bytes.empty()) {
        return false;
    }
    if (bytes.front() == '/') {
        return ReadMessage(bytes, messages);
    }
    if (bytes.front() != '#' || depth >= kMaxBundleDepth) {
        return false;
    }
    Reader reader(bytes);
    const std::optional<std::string> tag = reader.String();
    if (!tag || *tag != kBundleTag || !reader.DoubleWord()) {
        return false;
    }
    while (!reader.AtEnd()) {
        const std::optional<std::uint32_t> size = reader.Word();
        const std::optional<std::span<const std::uint8_t>> element =
            size ? reader.Bytes(*size) : std::nullopt;
        if (!element || !ReadElement(*element, depth + 1, messages)) {
            return false;
        }
    }
    return true;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
    out.push_back(std::uint8_t(word >> 24));
    out.push_back(std::uint8_t(word >> 16));
    out.push_back(std::uint8_t(word >> 8));
    out.push_back(std::uint8_t(word));
}

void PutString(std::vector<std::uint8_t>& out, const std::string& text) {
    // A zero inside would end the string early on the other side.
    const std::size_t length = std::min(text.size(), text.find('\0'));
    out.insert(out.end(), text.begin(), text.begin() + std::ptrdiff_t(length));
    out.resize(out.size() + 4 - length % 4, 0);
}

} // namespace

std::optional<std::vector<Message>> ReadPacket(std::span<const std::uint8_t> packet) {
    if (packet.size() > kMaxPacketSize) {
        return std::nullopt;
    }
    std::vector<Message> messages;
    if (!ReadElement(packet, 0, messages)) {
        return std::nullopt;
    }
    return messages;
}

std::vector<std::uint8_t> WriteMessage(const Message& message) {
    std::vector<std::uint8_t> out;
    PutString(out, message.address);
    std::string tags = ",";
    for (const Argument& argument : message.arguments) {
        tags += argument.type;
    }
    PutString(out, tags);
    for (const Argument& argument : message.arguments) {
        switch (argument.type) {
        case 'i':
            PutWord(out, std::uint32_t(std::int32_t(argument.integer)));
            break;
        case 'f':
            PutWord(out, std::bit_cast<std::uint32_t>(float(argument.real)));
            break;
        case 's':
            PutString(out, argument.text);
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace osc
