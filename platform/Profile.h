#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// INI profile files with the observable behaviour of the classic Windows profile functions: section and
// key names match without regard to case, names and values are trimmed, one pair of outer quotes is
// stripped, the first of duplicate keys (and of duplicate sections) is the one read and written, and a
// write changes only the line it must, keeping every other line of the file. Files are replaced atomically
// (temporary file in the same folder, flushed, renamed over the old one with its permissions), so a crash
// never leaves a torn file.
namespace platform {

// A profile file held in memory, for a batch of reads or writes that lands in one replacement.
class ProfileDocument {
public:
    // Reads the file; a missing or unreadable file gives an empty document, a file over kMaxFileSize is
    // not read at all and gives an empty document too. A document from a file that exists but could not
    // be read (too large, no permission, not a regular file) refuses to Save: a write must never replace
    // content it did not see.
    static ProfileDocument Load(const std::string& path, std::size_t maxSize = kMaxFileSize);
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    // What Load found at the path.
    enum class Found { Missing, Read, TooLarge, Unreadable };
    Found found() const { return found_; }
    bool HasSection(const std::string& section) const;

    // nullopt when the section or key is missing. A missing or empty value reads as the default in GetInt,
    // as in the classic function.
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // Reads at most bufferSize - 1 bytes of the value (or of the default), like a fixed buffer; a UTF-8
    // value is cut at a character boundary.
    std::string GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          std::size_t bufferSize) const;
    // Carriage returns and line feeds in the value are written as spaces, so no value can add lines. A
    // value with blanks at its ends or outer quotes of its own is written in one more pair of quotes, so
    // it reads back as it was written.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // Every key of the section with its value, as Get reads them: a later duplicate of a key is left out.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;
    // Takes the key out of the section, with any duplicates of it, so that none of them reads again. The
    // other lines stay as they are.
    void Remove(const std::string& section, const std::string& key);

    // Replaces the file at `path` atomically with the document; false (old file intact) on failure, always
    // false for a document from a file that could not be read, and false for a document over maxSize: a
    // file is never written that the next Load would refuse to read. A refusal for another user's link on
    // the way names the link in `foreignLink` (see ReplaceFileAtomically).
    bool Save(const std::string& path, std::string* foreignLink = nullptr,
              std::size_t maxSize = kMaxFileSize) const;
    // The bytes Save would write.
    std::size_t Size() const;

private:
    // A line as read, with its own line end, so a write gives back every line it does not change byte
    // for byte, even in a file with mixed line ends. The last line may have none.
    struct Line {
        std::string text;
        std::string end;
    };
    struct SectionRange {
        std::size_t header;
        std::size_t end; // one past the section's last line
    };

    std::optional<SectionRange> FindSection(const std::string& section) const;
    std::optional<std::size_t> FindKey(const SectionRange& range, const std::string& key) const;

    std::vector<Line> lines_;
    std::string lineEnd_ = "\n"; // for new lines: the file's first line end
    Found found_ = Found::Missing;
};

// The classic one-call forms. Each write is one atomic replacement of the file.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& file);
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t bufferSize,
                                    const std::string& file);
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file);

} // namespace platform
