// The INI profile functions over arbitrary files: reads never fail or read out of bounds, a written key
// reads back as written, every other key reads as before, and the lines a write does not touch stay as
// they were, byte for byte.
//
// Input: the file's bytes, with a few writes chosen from the input's last bytes (section, key and value:
// one of a set of awkward values or a stretch of the file's own bytes).

#include "platform/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Names as the program uses them, in other cases too: matching ignores case.
constexpr std::string_view kSections[] = {"GENERAL", "general",         "MUTES", "LABELS", "labels",
                                          "Misc",    "WindowPlacement", "PANS",  "X"};
constexpr std::string_view kKeys[] = {"3D",        "Flags",         "Line",       "LINE", "CD", "Cd",
                                      "Mic Boost", "Record Source", "WorkingDir", "Left", "k"};
// Values that have to survive a write and a read: blanks and quotes at the ends, the characters that mean
// something in a profile file, line breaks, bytes that are not UTF-8, a NUL, nothing at all.
const std::string kValues[] = {"",
                               "12",
                               " lead",
                               "trail\t",
                               "\"quoted\"",
                               "'single'",
                               "\"",
                               "''",
                               "[S]",
                               "a=b",
                               ";c",
                               "x\r\ny",
                               "\r",
                               "\n[GENERAL]\n3D=3",
                               "\xC3\xA9",
                               "\xE9t\xE9",
                               std::string("n\0l", 3),
                               "  \"both\"  "};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "profile fuzzer: %s\n", what.c_str());
    std::abort();
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A file of our own on a memory file system where there is one: the replacement flushes every write.
const std::string& FilePath() {
    static const std::string path = [] {
        std::string folder =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/orvalo-fuzz-XXXXXX" : "/tmp/orvalo-fuzz-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            Fail("cannot create a folder");
        }
        static const std::string created = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(created, ignored);
        });
        return folder + "/profile.ini";
    }();
    return path;
}

void WriteFile(const std::string& bytes) {
    std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        Fail("cannot write the input file");
    }
}

std::string ReadFile() {
    std::ifstream in(FilePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of each line; every line end (CR, LF or CRLF) ends one.
std::vector<std::string> LineTexts(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        if (bytes[pos] != '\r' && bytes[pos] != '\n') {
            continue;
        }
        lines.push_back(bytes.substr(start, pos - start));
        if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') {
            ++pos;
        }
        start = pos + 1;
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

// What a value reads back as: line breaks are written as spaces, and nothing else may change.
std::string Expected(std::string value) {
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return value;
}

// A write may change one line (the key's) and add at most three (a blank line, the section and the key);
// every other line keeps its text and its place.
void CheckUntouchedLines(const std::string& before, const std::string& after) {
    const std::vector<std::string> old = LineTexts(before);
    const std::vector<std::string> now = LineTexts(after);
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t oldChanged = old.size() - prefix - suffix;
    const std::size_t newChanged = now.size() - prefix - suffix;
    if (oldChanged > 1 || newChanged > 3 || newChanged < oldChanged) {
        Fail("a write changed lines it did not own");
    }
    // Bytes before the first changed line are the same bytes, line ends included, except that the last of
    // them may gain a line end.
    std::size_t keptBytes = 0;
    for (std::size_t i = 0, seen = 0; i < before.size() && seen < prefix; ++i) {
        if (before[i] == '\r' || before[i] == '\n') {
            if (before[i] == '\r' && i + 1 < before.size() && before[i + 1] == '\n') {
                ++i;
            }
            ++seen;
            keptBytes = i + 1;
        }
    }
    if (after.compare(0, keptBytes, before, 0, keptBytes) != 0) {
        Fail("a write changed the line ends of lines it did not own");
    }
}

struct Probe {
    std::string_view section;
    std::string_view key;
};

// The file is read once for all probes: the one-call reads are the same reads on a document of their own.
std::vector<std::string> ReadAll(const std::vector<Probe>& probes) {
    const platform::ProfileDocument document = platform::ProfileDocument::Load(FilePath());
    std::vector<std::string> values;
    for (const Probe& probe : probes) {
        const std::string section(probe.section);
        const std::string key(probe.key);
        // Every read form, for what it may touch; the string read is the one compared.
        document.GetInt(section, key, -7);
        document.GetString(section, key, "", 64);
        values.push_back(document.GetString(section, key, "\x01missing", 1 << 20));
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const int writes = provider.ConsumeIntegralInRange(1, 3);
    struct Write {
        std::string_view section;
        std::string_view key;
        std::size_t valueChoice;
        std::size_t offset;
        std::size_t length;
    };
    std::vector<Write> script;
    for (int i = 0; i < writes; ++i) {
        script.push_back(
            {kSections[provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kSections) - 1)],
             kKeys[provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)],
             provider.ConsumeIntegralInRange<std::size_t>(0, std::size(kValues)),
             provider.ConsumeIntegral<std::uint8_t>(), provider.ConsumeIntegral<std::uint8_t>()});
    }
    const std::string file = provider.ConsumeRemainingBytesAsString();
    WriteFile(file);

    std::vector<Probe> probes;
    for (std::string_view section : kSections) {
        for (std::string_view key : kKeys) {
            probes.push_back({section, key});
        }
    }
    std::vector<std::string> values = ReadAll(probes);

    for (const Write& write : script) {
        const std::string value = write.valueChoice < std::size(kValues)
                                      ? kValues[write.valueChoice]
                                      : file.substr(std::min(write.offset, file.size()), write.length);
        const std::string before = ReadFile();
        const bool written = platform::WritePrivateProfileString(std::string(write.section),
                                                                 std::string(write.key), value, FilePath());
        // A file too large to be a profile is never replaced: a write must not drop content it did not read.
        if (before.size() > platform::ProfileDocument::kMaxFileSize) {
            if (written || ReadFile() != before) {
                Fail("a write replaced a file it could not read");
            }
            return 0;
        }
        // Nor is a file written that would be too large to read again.
        const std::size_t largest =
            before.size() + write.section.size() + write.key.size() + value.size() + 8;
        if (!written && largest > platform::ProfileDocument::kMaxFileSize) {
            return 0;
        }
        if (!written) {
            Fail("a write into a writable folder failed");
        }
        const std::string after = ReadFile();
        CheckUntouchedLines(before, after);

        const std::string section(write.section);
        const std::string key(write.key);
        platform::GetPrivateProfileInt(section, key, 0, FilePath());
        if (platform::GetPrivateProfileString(section, key, "", 1 << 20, FilePath()) != Expected(value)) {
            Fail("a written key does not read back through the one-call read");
        }
        const std::vector<std::string> now = ReadAll(probes);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            if (SameName(probes[i].section, write.section) && SameName(probes[i].key, write.key)) {
                if (now[i] != Expected(value)) {
                    Fail("a written key does not read back: '" + now[i] + "' for '" + value + "'");
                }
            } else if (now[i] != values[i]) {
                Fail("a write changed another key: [" + std::string(probes[i].section) + "] " +
                     std::string(probes[i].key));
            }
        }
        values = now;
    }
    return 0;
}
