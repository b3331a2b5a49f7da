#include "midi/Binding.h"

#include "platform/Text.h"

#include <algorithm>
#include <vector>

namespace midi {

namespace {

constexpr char kCc[] = "CC";
constexpr char kNote[] = "Note";
constexpr char kRelative[] = "Relative";
constexpr char kLatch[] = "Latch";

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// Plain decimal digits only, no sign, within [low, high].
std::optional<int> Number(std::string_view word, int low, int high) {
    if (word.empty() || word.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<Binding> ParseBinding(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() < 3 || words.size() > 4) {
        return std::nullopt;
    }
    Binding binding{};
    if (platform::SameName(words[0], kCc)) {
        binding.kind = MessageKind::Cc;
    } else if (platform::SameName(words[0], kNote)) {
        binding.kind = MessageKind::Note;
    } else {
        return std::nullopt;
    }
    const auto channel = Number(words[1], 1, ChannelCount);
    const auto number = Number(words[2], 0, DataTop);
    if (!channel || !number) {
        return std::nullopt;
    }
    binding.channel = static_cast<std::uint8_t>(*channel - 1);
    binding.number = static_cast<std::uint8_t>(*number);
    if (words.size() == 4) {
        // Both modes read a CC's value; a note has only its press.
        if (binding.kind != MessageKind::Cc) {
            return std::nullopt;
        }
        if (platform::SameName(words[3], kRelative)) {
            binding.mode = BindingMode::Relative;
        } else if (platform::SameName(words[3], kLatch)) {
            binding.mode = BindingMode::Latch;
        } else {
            return std::nullopt;
        }
    }
    return binding;
}

std::string FormatBinding(const Binding& binding) {
    std::string text = binding.kind == MessageKind::Cc ? kCc : kNote;
    text += ' ' + std::to_string(binding.channel + 1) + ' ' + std::to_string(binding.number);
    if (binding.mode == BindingMode::Relative) {
        text += std::string(" ") + kRelative;
    } else if (binding.mode == BindingMode::Latch) {
        text += std::string(" ") + kLatch;
    }
    return text;
}

} // namespace midi
