#include "driver/emulated/CardFile.h"

#include "driver/emulated/CardFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace driver {
namespace {

constexpr off_t kStateSize = sizeof(CardState);
// A file can vanish between two steps of an attach (another program replacing it); a few rounds settle it.
constexpr int kAttachRounds = 4;

bool WriteAll(int fd, const CardState& state) {
    return pwrite(fd, &state, sizeof state, 0) == kStateSize;
}

// The whole state, or false for a file shorter than a state (or one that cannot be read).
bool ReadAll(int fd, CardState& state) {
    ssize_t got = 0;
    do {
        got = pread(fd, &state, sizeof state, 0);
    } while (got < 0 && errno == EINTR);
    return got == kStateSize;
}

// Creates the file complete or not at all: a power-on card is written to a private temporary file that is
// then linked into place, so no other program can see a half-written card. Losing the race to another
// program that created it first is fine.
bool CreatePowerOnFile(const std::filesystem::path& path, std::string& error) {
    std::string temp = path.string() + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, PowerOnCard());
    const bool linked = written && (link(temp.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!linked) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
    }
    unlink(temp.c_str());
    close(fd);
    return linked;
}

int LockFile(int fd, int operation) {
    int result = 0;
    do {
        result = flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

std::unique_ptr<CardFile> CardFile::Open(std::string& error) {
    std::unique_ptr<CardFile> file(new CardFile);
    if (!file->Attach(error)) {
        return nullptr;
    }
    return file;
}

CardFile::~CardFile() {
    Detach();
}

bool CardFile::Attach(std::string& error) {
    path_ = CardStatePath(error);
    if (path_.empty()) {
        return false;
    }
    for (int round = 0; round < kAttachRounds; ++round) {
        const int fd = open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) {
                error = "cannot open " + path_.string() + ": " + std::strerror(errno);
                return false;
            }
            if (!CreatePowerOnFile(path_, error)) {
                return false;
            }
            continue;
        }
        struct stat info {};
        if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
            error = "refusing " + path_.string() + ": not a file owned by this user";
            close(fd);
            return false;
        }
        fd_ = fd;
        return true;
    }
    error = "cannot open " + path_.string() + ": it keeps being replaced";
    return false;
}

void CardFile::Detach() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

bool CardFile::Lock(CardState& state) {
    for (int round = 0; round < kAttachRounds; ++round) {
        std::string error;
        if (fd_ < 0 && !Attach(error)) {
            return false;
        }
        if (LockFile(fd_, LOCK_EX) != 0) {
            Detach();
            continue;
        }
        struct stat info {};
        if (fstat(fd_, &info) != 0 || info.st_nlink == 0) {
            // Deleted or replaced while open: the card is the file now at the path.
            LockFile(fd_, LOCK_UN);
            Detach();
            continue;
        }
        const char* damage = nullptr;
        if (!ReadAll(fd_, state)) {
            damage = "is short";
        } else if (!IsValidCardState(state)) {
            const bool otherVersion = state.magic == kCardStateMagic && state.version != kCardStateVersion;
            damage = otherVersion ? "is of another version" : "is unreadable";
        }
        if (damage != nullptr) {
            if (!Replace(damage)) {
                Unlock();
                return false;
            }
            state = PowerOnCard();
        }
        return true;
    }
    return false;
}

bool CardFile::Store(const CardState& before, const CardState& after) {
    if (std::memcmp(&before, &after, sizeof before) == 0) {
        return true;
    }
    if (!WriteAll(fd_, after)) {
        return false;
    }
    if (before.registers != after.registers) {
        AnnounceChange();
    }
    return true;
}

void CardFile::Unlock() {
    LockFile(fd_, LOCK_UN);
}

void CardFile::AnnounceChange() {
    futimens(fd_, nullptr);
}

bool CardFile::Replace(const char* what) {
    std::cerr << "orvalo: the card state " << path_.string() << ' ' << what << "; starting a power-on card\n";
    if (ftruncate(fd_, kStateSize) != 0 || !WriteAll(fd_, PowerOnCard())) {
        std::cerr << "orvalo: cannot rewrite " << path_.string() << ": " << std::strerror(errno) << '\n';
        return false;
    }
    AnnounceChange();
    return true;
}

} // namespace driver
