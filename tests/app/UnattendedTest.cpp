#include "app/Unattended.h"

#include <gtest/gtest.h>

namespace {

TEST(UnattendedTest, onlyPlatformsWithoutAScreenMeanNobodyWatches) {
    const struct {
        const char* request;
        bool nobodyWatches;
    } cases[] = {
        {"offscreen", true}, {"offscreen:fontengine=freetype", true},
        {"minimal", true},   {"xcb", false},
        {"wayland", false},  {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::NobodyWatches(QString::fromLatin1(c.request)), c.nobodyWatches) << c.request;
    }
}

} // namespace
