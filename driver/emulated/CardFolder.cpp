#include "driver/emulated/CardFolder.h"

#include "platform/RuntimeFolder.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace driver {
namespace {

constexpr const char* kCardFileName = "card";

std::filesystem::path BaseFolder(std::string& error) {
    const std::string runtime = platform::RuntimeFolder(error);
    if (runtime.empty()) {
        return {};
    }
    return std::filesystem::path(runtime) / "orvalo";
}

bool EnsurePrivateFolder(const std::filesystem::path& folder, std::string& error) {
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) {
        error = "cannot examine " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid()) {
        error = "refusing " + folder.string() + ": not a folder owned by this user";
        return false;
    }
    if ((info.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make " + folder.string() + " private: " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path CardStatePath(std::string& error) {
    const std::filesystem::path folder = BaseFolder(error);
    if (folder.empty() || !EnsurePrivateFolder(folder, error)) {
        return {};
    }
    return folder / kCardFileName;
}

} // namespace driver
