#include "platform/AtomicFile.h"

#include "platform/TemporaryNames.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }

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

// More links than this on one path make a loop, as the kernel counts.
constexpr int kMostLinks = 40;

// Whether a link may be followed: the kernel's rule for links in sticky shared folders. The owner of the
// folder could replace anything in it anyway, so a link of theirs leads nowhere they could not.
bool MayFollow(const struct stat& link, int folder) {
    struct stat folderInfo {};
    return link.st_uid == ::geteuid() ||
           (::fstat(folder, &folderInfo) == 0 && link.st_uid == folderInfo.st_uid);
}

int OpenFolder(int at, const char* name) {
    return ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The components of a path, "." left out, in order.
std::deque<std::string> Components(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t begin = 0;
    while (begin < path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        if (end > begin && path.compare(begin, end - begin, ".") != 0) {
            parts.push_back(path.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return parts;
}

// Where the new file goes: the folder, held open, and the name in it.
struct Destination {
    FileDescriptor folder{-1};
    std::string name;
};

// Walks `path` one component at a time from the folder it starts in, following the links that may be
// followed. False when the path leads nowhere a file could be written, or through a link that may not be
// followed, whose path as walked then goes to `foreignLink`.
bool Resolve(const std::string& path, Destination& destination, std::string* foreignLink) {
    // A path that ends in a slash names a folder, which no file replaces.
    if (path.empty() || path.back() == '/') {
        return false;
    }
    std::string walked = path.front() == '/' ? "/" : "";
    FileDescriptor folder(OpenFolder(AT_FDCWD, path.front() == '/' ? "/" : "."));
    std::deque<std::string> rest = Components(path);
    int links = 0;
    while (folder.Valid() && !rest.empty()) {
        const std::string part = rest.front();
        rest.pop_front();
        struct stat info {};
        if (::fstatat(folder.Get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !rest.empty()) {
                return false;
            }
            destination.name = part; // a new file
            break;
        }
        if (S_ISLNK(info.st_mode)) {
            if (!MayFollow(info, folder.Get())) {
                if (foreignLink != nullptr) {
                    *foreignLink = walked + part;
                }
                return false;
            }
            std::string target(std::size_t(PATH_MAX), '\0');
            const ssize_t length = ::readlinkat(folder.Get(), part.c_str(), target.data(), target.size());
            if (++links > kMostLinks || length <= 0 || std::size_t(length) >= target.size() ||
                (rest.empty() && target[std::size_t(length) - 1] == '/')) {
                return false;
            }
            target.resize(std::size_t(length));
            if (target.front() == '/') {
                folder = FileDescriptor(OpenFolder(AT_FDCWD, "/"));
                walked = "/";
            }
            const std::deque<std::string> parts = Components(target);
            rest.insert(rest.begin(), parts.begin(), parts.end());
            continue;
        }
        if (rest.empty()) {
            destination.name = part;
            break;
        }
        folder = FileDescriptor(OpenFolder(folder.Get(), part.c_str()));
        walked += part + "/";
    }
    if (!folder.Valid() || destination.name.empty()) {
        return false;
    }
    destination.folder = std::move(folder);
    return true;
}

// Gives `create` fresh names beside the target until one is not taken.
template <typename Create>
int UnderFreshName(const std::string& name, std::string& temporaryName, Create create) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = TemporaryName(name, static_cast<unsigned>(random()));
        const int result = create(temporaryName);
        if (result >= 0 || errno != EEXIST) {
            return result;
        }
    }
    return -1;
}

// Creates a new file beside the target with a name nobody else uses. 0666 lets the umask decide the
// permissions of a new file, as for any file the user creates.
int CreateTemporary(const Destination& destination, std::string& temporaryName) {
    return UnderFreshName(destination.name, temporaryName, [&destination](const std::string& name) {
        return ::openat(destination.folder.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        0666);
    });
}

// Where the file system offers it, the new content goes to a file without a name, which gets one only for
// the moment between its link and the rename: a crash while it is written leaves nothing behind. -1 where
// there is none.
int CreateUnnamed(const Destination& destination) {
    return ::openat(destination.folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

bool NameUnnamed(int fd, const Destination& destination, std::string& temporaryName) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const bool named = UnderFreshName(destination.name, temporaryName, [&](const std::string& name) {
                           return ::linkat(AT_FDCWD, self.c_str(), destination.folder.Get(), name.c_str(),
                                           AT_SYMLINK_FOLLOW);
                       }) == 0;
    if (!named) {
        temporaryName.clear();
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
void FlushFolder(const Destination& destination) {
    FileDescriptor dir(::openat(destination.folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) {
        ::fsync(dir.Get());
    }
}

} // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view contents, std::string* foreignLink) {
    Destination destination;
    if (!Resolve(path, destination, foreignLink)) {
        return false;
    }
    const int folder = destination.folder.Get();
    const char* name = destination.name.c_str();
    struct stat old {};
    const bool exists = ::fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(folder, name, W_OK, 0) != 0)) {
        return false;
    }

    const auto fill = [&](int fd) {
        bool filled = true;
        if (exists) {
            KeepOwner(fd, old);
            filled = ::fchmod(fd, old.st_mode & 07777) == 0;
        }
        return filled && WriteAll(fd, contents) && ::fsync(fd) == 0;
    };

    std::string temporaryName;
    bool ok = false;
    FileDescriptor unnamed(CreateUnnamed(destination));
    if (unnamed.Valid()) {
        ok = fill(unnamed.Get()) && NameUnnamed(unnamed.Get(), destination, temporaryName);
        ok = unnamed.Close() && ok;
    }
    if (temporaryName.empty()) {
        // No unnamed file here (or no way to name one): a named temporary file, removed again on failure.
        FileDescriptor temporary(CreateTemporary(destination, temporaryName));
        if (!temporary.Valid()) {
            return false;
        }
        ok = fill(temporary.Get());
        ok = temporary.Close() && ok;
    }
    ok = ok && ::renameat(folder, temporaryName.c_str(), folder, name) == 0;
    if (!ok) {
        ::unlinkat(folder, temporaryName.c_str(), 0);
        return false;
    }
    FlushFolder(destination);
    RemoveStaleTemporaries(folder, destination.name);
    return true;
}

} // namespace platform
