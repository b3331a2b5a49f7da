#pragma once

#include <optional>
#include <string>
#include <vector>

// INI profile files with the observable behaviour of the classic Windows profile functions: section and
// key names match without regard to case, names and values are trimmed, one pair of outer quotes is
// stripped, the first of duplicate keys wins, and a write changes only the line it must, keeping every
// other line of the file. Files are replaced atomically (temporary file in the same folder, flushed,
// renamed over the old one with its permissions), so a crash never leaves a torn file.
namespace platform {

// A profile file held in memory, for a batch of reads or writes that lands in one replacement.
class ProfileDocument {
public:
    // Reads the file; a missing or unreadable file gives an empty document, a file over kMaxFileSize is
    // not read at all and gives an empty document too.
    static ProfileDocument Load(const std::string& path);
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    // nullopt when the section or key is missing.
    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    // Reads at most bufferSize - 1 bytes of the value, like a fixed buffer.
    std::string GetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                          std::size_t bufferSize) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // Replaces the file at `path` atomically with the document; false (old file intact) on failure.
    bool Save(const std::string& path) const;

private:
    std::vector<std::string> lines_;
    std::string lineEnd_ = "\n";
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
