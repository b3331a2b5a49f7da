#include "platform/AtomicFile.h"

#include "platform/AppFolder.h"
#include "platform/TemporaryNames.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor it holds unless released; keeps the failure paths free of leaks.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded: on some file systems a failed write only shows
    // here.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file to replace: the path itself, or the file a symbolic link at the path names.
bool ResolveTarget(const std::string& path, std::string& target) {
    struct stat linkInfo {};
    if (::lstat(path.c_str(), &linkInfo) != 0 || !S_ISLNK(linkInfo.st_mode)) {
        target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return false;
    }
    target = resolved;
    return true;
}

// Gives `create` fresh names beside the target until one is not taken.
template <typename Create>
int UnderFreshName(const std::string& folder, const std::string& name, std::string& temporaryPath,
                   Create create) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = folder + TemporaryName(name, static_cast<unsigned>(random()));
        const int result = create(temporaryPath);
        if (result >= 0 || errno != EEXIST) {
            return result;
        }
    }
    return -1;
}

// Creates a new file beside the target with a name nobody else uses. 0666 lets the umask decide the
// permissions of a new file, as for any file the user creates.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& temporaryPath) {
    return UnderFreshName(folder, name, temporaryPath, [](const std::string& path) {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
}

// Where the file system offers it, the new content goes to a file without a name, which gets one only for
// the moment between its link and the rename: a crash while it is written leaves nothing behind. -1 where
// there is none.
int CreateUnnamed(const std::string& folder) {
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool NameUnnamed(int fd, const std::string& folder, const std::string& name, std::string& temporaryPath) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const bool named = UnderFreshName(folder, name, temporaryPath, [&self](const std::string& path) {
                           return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
                       }) == 0;
    if (!named) {
        temporaryPath.clear();
    }
    return named;
}

// Only a privileged process may give the file back to its owner; anyone else keeps the file under their
// own name, as any save of theirs would. Set before the mode, because a change of owner clears set-id bits.
void KeepOwner(int fd, const struct stat& old) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
}

// After the rename the new file is in place; flushing the folder makes the rename itself survive a crash.
// Its failure cannot be undone any more and is not a failure of the replacement.
void FlushFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) {
        ::fsync(dir.Get());
    }
}

} // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    std::string target;
    if (path.empty() || !ResolveTarget(path, target)) {
        return false;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }
    std::string folder = ExtractPath(target);
    if (folder.empty()) {
        folder = "./";
    }

    const auto fill = [&](int fd) {
        bool filled = true;
        if (exists) {
            KeepOwner(fd, old);
            filled = ::fchmod(fd, old.st_mode & 07777) == 0;
        }
        return filled && WriteAll(fd, contents) && ::fsync(fd) == 0;
    };

    std::string temporaryPath;
    bool ok = false;
    FileDescriptor unnamed(CreateUnnamed(folder));
    if (unnamed.Valid()) {
        ok = fill(unnamed.Get()) && NameUnnamed(unnamed.Get(), folder, NamePart(target), temporaryPath);
        ok = unnamed.Close() && ok;
    }
    if (temporaryPath.empty()) {
        // No unnamed file here (or no way to name one): a named temporary file, removed again on failure.
        FileDescriptor temporary(CreateTemporary(folder, NamePart(target), temporaryPath));
        if (!temporary.Valid()) {
            return false;
        }
        ok = fill(temporary.Get());
        ok = temporary.Close() && ok;
    }
    ok = ok && ::rename(temporaryPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    FlushFolder(folder);
    RemoveStaleTemporaries(target);
    return true;
}

} // namespace platform
