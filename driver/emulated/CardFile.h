#pragma once

#include "driver/emulated/CardState.h"

#include <filesystem>
#include <memory>
#include <string>

// The emulated card's state file, shared by every program on the card (the console, the card tool) the way
// a card's registers are shared by everything on the machine. Each access takes an advisory lock on the
// file, so one request is atomic against the others, reads the state, and writes it back when the request
// changed it. The state is read into memory, never mapped: a program that ignores the lock and truncates the
// file meanwhile cuts nothing from under an access (a mapping past a file's end faults). Under the lock a
// file deleted or replaced meanwhile is dropped for the one now at the path (created at power-on if there
// is none), and a short file, one of another version or one whose content makes no sense is reported once
// on standard error and replaced by a power-on card. So a damaged file never crashes the program.
namespace driver {

class CardFile {
public:
    // Opens the state file, creating it at power-on values the first time. Null, with a one-line reason in
    // `error`, when the folder is refused or the file cannot be opened.
    static std::unique_ptr<CardFile> Open(std::string& error);
    ~CardFile();
    CardFile(const CardFile&) = delete;
    CardFile& operator=(const CardFile&) = delete;

    // Runs `use(CardState&)` on the state under the lock. False, without running it, when the state cannot
    // be reached (the file was deleted and can no longer be re-created). An access that changed a codec
    // register announces it (see CardWatch).
    template <typename Use> bool Access(Use&& use) {
        CardState state{};
        if (!Lock(state)) {
            return false;
        }
        const CardState before = state;
        use(state);
        const bool stored = Store(before, state);
        Unlock();
        return stored;
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    CardFile() = default;
    bool Attach(std::string& error);
    void Detach();
    // Takes the lock and reads a usable state into `state`; false, unlocked, when there is none.
    bool Lock(CardState& state);
    // Writes back what an access changed; false when the file refused it.
    bool Store(const CardState& before, const CardState& after);
    void Unlock();
    // A watch wakes for a touch of the file's times (see CardWatch), which only a change of the registers
    // or a power-on card makes; a request that only moves the ports' latch wakes nobody.
    void AnnounceChange();
    // Reports the damage and writes a power-on card; false when the file cannot be rewritten.
    bool Replace(const char* what);

    std::filesystem::path path_;
    int fd_ = -1;
};

} // namespace driver
