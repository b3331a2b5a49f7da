#include "platform/Profile.h"

#include "platform/AtomicFile.h"
#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// What one line of a profile file is. Comments (';' first) and lines without '=' are neither sections
// nor keys; they are kept as they are and never matched.
struct ParsedLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;
    std::string_view value; // keys only: trimmed, quotes still on
};

ParsedLine Parse(std::string_view text, bool firstLine) {
    if (firstLine && text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
    }
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() == ';') {
        return {};
    }
    if (line.front() == '[') {
        const std::size_t close = line.rfind(']');
        if (close == std::string_view::npos) {
            return {};
        }
        return {ParsedLine::Kind::Section, Trim(line.substr(1, close - 1)), {}};
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) {
        return {};
    }
    return {ParsedLine::Kind::Key, key, Trim(line.substr(equals + 1))};
}

std::string_view StripQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Leading blanks, an optional sign, then decimal digits up to the first other character; no digits
// read as 0. Values beyond the int range stop at its ends.
int ParseInt(std::string_view text) {
    std::size_t pos = text.find_first_not_of(kBlanks);
    if (pos == std::string_view::npos) {
        return 0;
    }
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+') {
        ++pos;
    }
    std::int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[pos] - '0'), std::int64_t{INT_MAX} + 1);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

std::string OneLine(std::string value) {
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

// A value the read would change (blanks at either end, or outer quotes of its own) is written inside one
// more pair of quotes, which the read strips again: every value reads back exactly as it was written.
std::string ReadableAsWritten(std::string value) {
    if (StripQuotes(Trim(value)) == value) {
        return value;
    }
    return '"' + value + '"';
}

enum class ReadResult { Read, Missing, TooLarge, Unreadable };

// Reads a regular file of at most maxSize bytes. Opened without blocking, so a FIFO named like a
// snapshot cannot hang the program.
ReadResult ReadSmallFile(const std::string& path, std::size_t maxSize, std::string& contents) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Unreadable;
    }
    struct stat info {};
    ReadResult result = ReadResult::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::Unreadable;
    } else if (static_cast<std::size_t>(info.st_size) > maxSize) {
        result = ReadResult::TooLarge;
    } else {
        // Sized for the file as it is, so a small file costs a small buffer; one byte more shows a file that
        // grew after the size was taken, which is then read on to one byte more than allowed.
        contents.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t total = 0;
        while (total < contents.size()) {
            const ssize_t got = ::read(fd, contents.data() + total, contents.size() - total);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                result = got < 0 ? ReadResult::Unreadable : ReadResult::Read;
                break;
            }
            total += static_cast<std::size_t>(got);
            if (total == contents.size() && total <= maxSize) {
                contents.resize(maxSize + 1);
            }
        }
        contents.resize(total);
        if (result == ReadResult::Read && total > maxSize) {
            result = ReadResult::TooLarge;
        }
    }
    ::close(fd);
    if (result != ReadResult::Read) {
        contents.clear();
    }
    return result;
}

} // namespace

ProfileDocument ProfileDocument::Load(const std::string& path, std::size_t maxSize) {
    ProfileDocument document;
    std::string contents;
    switch (ReadSmallFile(path, maxSize, contents)) {
    case ReadResult::Read:
        document.found_ = Found::Read;
        break;
    case ReadResult::Missing:
        document.found_ = Found::Missing;
        break;
    case ReadResult::TooLarge:
        document.found_ = Found::TooLarge;
        break;
    case ReadResult::Unreadable:
        document.found_ = Found::Unreadable;
        break;
    }

    std::size_t start = 0;
    for (std::size_t pos = 0; pos < contents.size(); ++pos) {
        const char c = contents[pos];
        if (c != '\r' && c != '\n') {
            continue;
        }
        const std::size_t endLength =
            c == '\r' && pos + 1 < contents.size() && contents[pos + 1] == '\n' ? 2 : 1;
        std::string end = contents.substr(pos, endLength);
        if (document.lines_.empty()) {
            document.lineEnd_ = end;
        }
        document.lines_.push_back({contents.substr(start, pos - start), std::move(end)});
        pos += endLength - 1;
        start = pos + 1;
    }
    if (start < contents.size()) {
        document.lines_.push_back({contents.substr(start), std::string()});
    }
    return document;
}

// The first section of that name; a later section with the same name is never read or written.
std::optional<ProfileDocument::SectionRange> ProfileDocument::FindSection(const std::string& section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ParsedLine line = Parse(lines_[i].text, i == 0);
        if (line.kind != ParsedLine::Kind::Section || !SameName(line.name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && Parse(lines_[end].text, false).kind != ParsedLine::Kind::Section) {
            ++end;
        }
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindKey(const SectionRange& range, const std::string& key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const ParsedLine line = Parse(lines_[i].text, false);
        if (line.kind == ParsedLine::Kind::Key && SameName(line.name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::Get(const std::string& section, const std::string& key) const {
    const auto range = FindSection(section);
    if (!range) {
        return std::nullopt;
    }
    const auto index = FindKey(*range, key);
    if (!index) {
        return std::nullopt;
    }
    return std::string(StripQuotes(Parse(lines_[*index].text, false).value));
}

// An empty value reads as the default too, as the classic function does.
int ProfileDocument::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    const auto value = Get(section, key);
    return value && !value->empty() ? ParseInt(*value) : defaultValue;
}

std::string ProfileDocument::GetString(const std::string& section, const std::string& key,
                                       const std::string& defaultValue, std::size_t bufferSize) const {
    if (bufferSize == 0) {
        return std::string();
    }
    const std::string value = Get(section, key).value_or(defaultValue);
    const std::size_t limit = bufferSize - 1;
    // Bytes from an older single-byte file are cut as they are; cutting them as UTF-8 would drop letters.
    return IsValidUtf8(value) ? CutUtf8(value, limit) : value.substr(0, limit);
}

void ProfileDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string safeValue = ReadableAsWritten(OneLine(value));
    const auto range = FindSection(section);
    if (!range) {
        if (!lines_.empty() && lines_.back().end.empty()) {
            lines_.back().end = lineEnd_;
        }
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
            lines_.push_back({std::string(), lineEnd_});
        }
        lines_.push_back({"[" + section + "]", lineEnd_});
        lines_.push_back({key + "=" + safeValue, lineEnd_});
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        // The key keeps its spelling and indentation; only what follows '=' is new.
        std::string& text = lines_[*index].text;
        const std::size_t equals = text.find('=');
        const std::size_t keyEnd = text.find_last_not_of(kBlanks, equals - 1) + 1;
        text = text.substr(0, keyEnd) + "=" + safeValue;
        return;
    }
    // After the section's last key, so comments and blank lines that lead into the next section stay there.
    std::size_t after = range->header;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (Parse(lines_[i].text, false).kind == ParsedLine::Kind::Key) {
            after = i;
        }
    }
    if (lines_[after].end.empty()) {
        lines_[after].end = lineEnd_;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1),
                  Line{key + "=" + safeValue, lineEnd_});
}

std::vector<std::pair<std::string, std::string>> ProfileDocument::Entries(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto range = FindSection(section);
    if (!range) {
        return entries;
    }
    // The keys met so far by their folded names, so that a large section reads in time in step with its
    // size, not with its square.
    std::unordered_set<std::string> seen;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        const ParsedLine line = Parse(lines_[i].text, false);
        if (line.kind == ParsedLine::Kind::Key && seen.insert(FoldedName(line.name)).second) {
            entries.emplace_back(std::string(line.name), std::string(StripQuotes(line.value)));
        }
    }
    return entries;
}

void ProfileDocument::Remove(const std::string& section, const std::string& key) {
    const auto range = FindSection(section);
    if (!range) {
        return;
    }
    // In one pass, however many duplicates there are.
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->header + 1);
    const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->end);
    lines_.erase(std::remove_if(first, last,
                                [&key](const Line& text) {
                                    const ParsedLine line = Parse(text.text, false);
                                    return line.kind == ParsedLine::Kind::Key && SameName(line.name, key);
                                }),
                 last);
}

bool ProfileDocument::HasSection(const std::string& section) const {
    return FindSection(section).has_value();
}

std::size_t ProfileDocument::Size() const {
    std::size_t size = 0;
    for (const Line& line : lines_) {
        size += line.text.size() + line.end.size();
    }
    return size;
}

bool ProfileDocument::Save(const std::string& path, std::string* foreignLink, std::size_t maxSize) const {
    if (found_ == Found::TooLarge || found_ == Found::Unreadable) {
        return false;
    }
    std::string contents;
    for (const Line& line : lines_) {
        contents += line.text;
        contents += line.end;
    }
    return contents.size() <= maxSize && ReplaceFileAtomically(path, contents, foreignLink);
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& file) {
    return ProfileDocument::Load(file).GetInt(section, key, defaultValue);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& file) {
    return ProfileDocument::Load(file).GetString(section, key, defaultValue, bufferSize);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    ProfileDocument document = ProfileDocument::Load(file);
    document.Set(section, key, value);
    return document.Save(file);
}

} // namespace platform
