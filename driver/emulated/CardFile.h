#pragma once

#include "driver/emulated/CardState.h"

#include <filesystem>
#include <memory>
#include <string>

// The emulated card's state file, shared by every program on the card (the console, the card tool) the way
// a card's registers are shared by everything on the machine. The file stays mapped; each access takes an
// advisory lock on it, so one request is atomic against the others. Under the lock the file is checked
// before the mapping is touched: a file deleted or replaced meanwhile is dropped for the one now at the
// path (created at power-on if there is none), and a short file, one of another version or one whose
// content makes no sense is reported once on standard error and replaced by a power-on card. So a damaged
// file never crashes the program.
namespace driver {

class CardFile {
public:
    // Opens the state file, creating it at power-on values the first time. Null, with a one-line reason in
    // `error`, when the folder is refused or the file cannot be opened or mapped.
    static std::unique_ptr<CardFile> Open(std::string& error);
    ~CardFile();
    CardFile(const CardFile&) = delete;
    CardFile& operator=(const CardFile&) = delete;

    // Runs `use(CardState&)` on the state under the lock. False, without running it, when the state cannot
    // be reached (the file was deleted and can no longer be re-created). An access that changed a codec
    // register announces it (see CardWatch).
    template <typename Use> bool Access(Use&& use) {
        CardState* state = Lock();
        if (state == nullptr) {
            return false;
        }
        const auto before = state->registers;
        use(*state);
        if (state->registers != before) {
            AnnounceChange();
        }
        Unlock();
        return true;
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    CardFile() = default;
    bool Attach(std::string& error);
    void Detach();
    CardState* Lock();
    void Unlock();
    // Writes through the mapping are invisible to file watches, so a change touches the file's times,
    // which a watch does see.
    void AnnounceChange();
    // Reports the damage and writes a power-on card; false when the file cannot be rewritten.
    bool Replace(const char* what);

    std::filesystem::path path_;
    int fd_ = -1;
    CardState* state_ = nullptr;
};

} // namespace driver
