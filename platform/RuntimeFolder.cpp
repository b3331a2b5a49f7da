#include "platform/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// How many names the temporary folder gets tried under before another user is taken to hold them all.
constexpr int kNamesToTry = 10;

enum class Check { Own, NotOwn, Failed };

// Whether `path` is a folder of this user's alone, closing it to others where it is the user's own. The
// folder is examined through a descriptor opened without following a link, so what is checked is what is
// changed.
Check MakeOwn(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOTDIR || errno == ELOOP) {
            return Check::NotOwn;
        }
        error = "cannot open " + path + ": " + std::strerror(errno);
        return Check::Failed;
    }
    struct stat info {};
    Check check = Check::Own;
    if (::fstat(fd, &info) != 0) {
        error = "cannot examine " + path + ": " + std::strerror(errno);
        check = Check::Failed;
    } else if (info.st_uid != ::geteuid()) {
        check = Check::NotOwn;
    } else if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        error = "cannot make " + path + " private: " + std::strerror(errno);
        check = Check::Failed;
    }
    ::close(fd);
    return check;
}

std::string FolderOfItsOwn(std::string& error) {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = "no temporary folder: " + ec.message();
        return {};
    }
    const std::string base = (temp / ("orvalo-" + std::to_string(::geteuid()))).string();
    for (int attempt = 0; attempt < kNamesToTry; ++attempt) {
        const std::string path = attempt == 0 ? base : base + "." + std::to_string(attempt);
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + path + ": " + std::strerror(errno);
            return {};
        }
        switch (MakeOwn(path, error)) {
        case Check::Own:
            return path;
        case Check::NotOwn:
            continue;
        case Check::Failed:
            return {};
        }
    }
    error = "no runtime folder: another user holds " + base + " and the next names";
    return {};
}

} // namespace

std::string RuntimeFolder(std::string& error) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        std::string ignored;
        if (MakeOwn(runtime, ignored) == Check::Own) {
            return runtime;
        }
    }
    return FolderOfItsOwn(error);
}

void ExportRuntimeFolder() {
    std::string error;
    const std::string folder = RuntimeFolder(error);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!folder.empty() && (runtime == nullptr || folder != runtime)) {
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
}

} // namespace platform
