#include "app/SingleDesk.h"

#include "tests/support/core/TempRuntimeFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The lock decides whether a desk runs: held while a desk lives, whatever the lock file holds.
TEST(SingleDesk, aLockFileThatNoRunningDeskHoldsIsTakenWhateverItHolds) {
    const TempRuntimeFolder runtime;
    const std::string lock = (runtime.Path() / "orvalo.lock").string();
    // An empty file (a kill at its one write), a damaged one, and one naming a process that runs (this one).
    const std::string leftBehind[] = {"", std::string("\0\xff garbage", 10),
                                      std::to_string(getpid()) + "\norvalo\n" + "localhost\n"};
    for (const std::string& contents : leftBehind) {
        std::ofstream(lock, std::ios::binary | std::ios::trunc) << contents;
        {
            app::SingleDesk desk;
            EXPECT_TRUE(desk.Claim()) << contents;
            app::SingleDesk second;
            EXPECT_FALSE(second.Claim()) << "a desk runs: " << contents;
        }
        app::SingleDesk later;
        EXPECT_TRUE(later.Claim()) << "the desk that held it ended: " << contents;
    }
}

} // namespace
