#include "platform/AppFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string& TestFolder() {
    static std::string folder;
    return folder;
}

std::string& TestExecutableFolder() {
    static std::string folder;
    return folder;
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string RunningExecutableFolder() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return std::string();
    }
    path.resize(static_cast<std::size_t>(length));
    return ExtractPath(path);
}

// An install puts the shipped files in <prefix>/share/orvalo/ and the program in <prefix>/bin/.
std::string InstalledLayoutDataFolder(const std::string& executableFolder) {
    if (executableFolder.empty()) {
        return std::string();
    }
    const std::string folder = executableFolder + "../share/orvalo/";
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? folder : std::string();
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : std::string();
}

// mkdir -p, private to the user like the configuration folders the desktop creates.
void CreateFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return;
        }
    }
}

} // namespace

std::string ChooseAppFolder(const AppFolderSources& sources) {
    if (!sources.executableFolder.empty() && sources.executableFolderWritable &&
        !sources.executableInstalled) {
        return WithSlash(sources.executableFolder);
    }
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules require.
    const std::string configHome = !sources.xdgConfigHome.empty() && sources.xdgConfigHome.front() == '/'
                                       ? sources.xdgConfigHome
                                       : WithSlash(sources.home) + ".config";
    const std::string folder = WithSlash(configHome) + "orvalo/";
    CreateFolders(folder);
    return folder;
}

std::string GetAppFolder() {
    if (!TestFolder().empty()) {
        return TestFolder();
    }
    AppFolderSources sources;
    sources.executableFolder = RunningExecutableFolder();
    sources.executableFolderWritable =
        !sources.executableFolder.empty() && ::access(sources.executableFolder.c_str(), W_OK) == 0;
    sources.executableInstalled = !InstalledLayoutDataFolder(sources.executableFolder).empty();
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    sources.xdgConfigHome = configHome != nullptr ? configHome : "";
    if (!sources.executableFolderWritable || sources.executableInstalled) {
        sources.home = HomeFolder();
    }
    return ChooseAppFolder(sources);
}

std::string ExtractPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NamePart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExecutableFolder() {
    return TestFolder().empty() ? RunningExecutableFolder() : TestExecutableFolder();
}

std::string InstalledDataFolder() {
    const std::string besideExecutable = InstalledLayoutDataFolder(RunningExecutableFolder());
    return besideExecutable.empty() ? WithSlash(ORVALO_DATA_DIR) : besideExecutable;
}

void SetAppFolderForTesting(const std::string& folder) {
    TestFolder() = WithSlash(folder);
    TestExecutableFolder().clear();
}

void SetExecutableFolderForTesting(const std::string& folder) {
    TestExecutableFolder() = WithSlash(folder);
}

} // namespace platform
