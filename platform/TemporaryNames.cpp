/*
 * Builds the names of temporary files and deletes those left behind. The cleaning lists the
 * folder, keeps to names that the builder's pattern fits, and then checks type, owner and age
 * before it unlinks anything.
 */
#include "platform/TemporaryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
// Must match kTemporaryNumbers: the highest number, 999999, has six digits.
constexpr std::size_t kMaxDigits = 6;

// For the name "a.ini" the prefix ".a.ini.tmp" is 10 long, so ".a.ini.tmp42" passes with the
// digits "42", while the bare prefix or seven digits fail. The length test comes first, which
// keeps the later substr calls within the text.
bool IsTemporaryOf(std::string_view candidate, const std::string& name) {
    const std::size_t prefix = 1 + name.size() + kTemporarySuffix.size();
    if (candidate.size() <= prefix || candidate.size() > prefix + kMaxDigits || candidate.front() != '.' ||
        candidate.substr(1, name.size()) != name ||
        candidate.substr(1 + name.size(), kTemporarySuffix.size()) != kTemporarySuffix) {
        return false;
    }
    const std::string_view digits = candidate.substr(prefix);
    return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// Closes the folder it holds.
class Folder {
public:
    explicit Folder(DIR* dir) : dir_(dir) {}
    ~Folder() {
        if (dir_ != nullptr) {
            ::closedir(dir_);
        }
    }
    // A copy would close the same DIR a second time.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    DIR* Get() const { return dir_; }

private:
    DIR* dir_;
};

} // namespace

std::string TemporaryName(const std::string& name, unsigned number) {
    return "." + name + std::string(kTemporarySuffix) + std::to_string(number % kTemporaryNumbers);
}

void RemoveStaleTemporaries(int folder, const std::string& name) {
    // The listing gets a descriptor of its own, so that the caller's stays open.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) {
        return;
    }
    const Folder dir(::fdopendir(listed));
    // fdopendir takes the descriptor over only when it succeeds; after that, closedir closes it
    // too.
    if (dir.Get() == nullptr) {
        ::close(listed);
        return;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    while (const dirent* entry = ::readdir(dir.Get())) {
        if (!IsTemporaryOf(entry->d_name, name)) {
            continue;
        }
        // Ages are in whole seconds: 60 stays, 61 goes, and a time in the future gives a negative
        // age and stays.
        struct stat info {};
        // Not followed: a link of that name is nobody's temporary file.
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || now.tv_sec - info.st_mtim.tv_sec <= kStaleTemporaryAge.count()) {
            continue;
        }
        ::unlinkat(folder, entry->d_name, 0);
    }
}

} // namespace platform
