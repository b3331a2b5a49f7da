#include "platform/ReadyReport.h"

#include "TempFolder.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Points ORVALO_REPORT_READY at a path for one test and takes it away again.
class ReportPath {
public:
    explicit ReportPath(const std::string& path) {
        ::setenv(platform::kReadyReportVariable, path.c_str(), 1);
    }
    ~ReportPath() { ::unsetenv(platform::kReadyReportVariable); }
    ReportPath(const ReportPath&) = delete;
    ReportPath& operator=(const ReportPath&) = delete;
};

TEST(ReadyReport, writesTheMonotonicTimeOfTheCallIntoANewPrivateFile) {
    TempFolder folder;
    const ReportPath report(folder.Path("ready"));
    const long long before = MonotonicNanoseconds();
    platform::ReportReady();
    const long long after = MonotonicNanoseconds();

    const std::string text = folder.Read("ready");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const long long reported = std::stoll(text);
    EXPECT_GE(reported, before);
    EXPECT_LE(reported, after);
    EXPECT_EQ(folder.Mode("ready"), 0600u);
}

TEST(ReadyReport, neverWritesThroughAnExistingNameOrALink) {
    TempFolder folder;
    folder.Write("existing", "keep");
    ASSERT_EQ(::symlink(folder.Path("target").c_str(), folder.Path("link").c_str()), 0);
    for (const char* name : {"existing", "link"}) {
        SCOPED_TRACE(name);
        const ReportPath report(folder.Path(name));
        platform::ReportReady();
    }
    EXPECT_EQ(folder.Read("existing"), "keep");
    EXPECT_FALSE(folder.Exists("target"));
}

} // namespace
