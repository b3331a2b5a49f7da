#include "driver/emulated/CardWatch.h"

#include <cerrno>
#include <cstdint>
#include <sys/inotify.h>
#include <unistd.h>

namespace driver {
namespace {

// A touch of the state file's times and a file put in its place. Not every write: each request writes the
// card's ports to the file, and only those that change a register touch it.
constexpr std::uint32_t kChangeEvents = IN_ATTRIB | IN_CREATE | IN_MOVED_TO;

} // namespace

CardWatch::CardWatch(const std::filesystem::path& cardPath) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (inotify_add_watch(fd, cardPath.parent_path().c_str(), kChangeEvents) < 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

CardWatch::~CardWatch() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

void CardWatch::Drain() {
    if (fd_ < 0) {
        return;
    }
    // What changed does not matter, only that something did: the reader looks at the registers again.
    alignas(inotify_event) char notices[4096];
    while (read(fd_, notices, sizeof notices) > 0 || errno == EINTR) {
    }
}

} // namespace driver
