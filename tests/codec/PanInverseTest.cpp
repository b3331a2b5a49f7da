#include "codec/Ac97.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Levels {
    int left;
    int right;
};

Levels Law(int level, int pan) {
    Levels out{-1, -1};
    EXPECT_TRUE(Ac97::PanToLevels(level, pan, &out.left, &out.right));
    return out;
}

int Distance(const Levels& a, const Levels& b) {
    return std::abs(a.left - b.left) + std::abs(a.right - b.right);
}

TEST(PanInverse, everyPairAKnobCanGiveMapsBackToASettingThatGivesIt) {
    std::vector<std::string> wrong;
    for (int level = 0; level <= 31; ++level) {
        for (int frame = 0; frame <= 30; ++frame) {
            const Levels pair = Law(level, 2 * frame - 30);
            int backLevel = -1;
            int backPan = -99;
            ASSERT_TRUE(Ac97::LevelsToPan(pair.left, pair.right, &backLevel, &backPan));
            const Levels again = Law(backLevel, backPan);
            if (again.left != pair.left || again.right != pair.right || backPan % 2 != 0) {
                wrong.push_back(std::to_string(level) + "/" + std::to_string(frame));
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " settings, first " << wrong.front();
}

TEST(PanInverse, everyPairMapsToTheNearestSettingTiesTowardsTheCentre) {
    // Over the whole table, reachable or not: no knob pan comes nearer, and none as near lies nearer the
    // centre.
    for (int left = 0; left <= 31; ++left) {
        for (int right = 0; right <= 31; ++right) {
            int level = -1;
            int pan = -99;
            ASSERT_TRUE(Ac97::LevelsToPan(left, right, &level, &pan));
            ASSERT_EQ(level, std::max(left, right));
            const int found = Distance(Law(level, pan), {left, right});
            for (int other = -30; other <= 30; other += 2) {
                const int distance = Distance(Law(level, other), {left, right});
                ASSERT_GE(distance, found) << left << "," << right << " pan " << other;
                if (distance == found) {
                    ASSERT_LE(std::abs(pan), std::abs(other)) << left << "," << right << " pan " << other;
                }
            }
        }
    }
}

TEST(PanInverse, chosenSettings) {
    struct Case {
        int left, right, level, pan;
    };
    const Case cases[] = {
        {0, 0, 0, 0},      {31, 31, 31, 0},  {31, 0, 31, -30},
        {0, 31, 31, 30},   {15, 0, 15, -28}, // the law already gives 0 at pan -28, one frame nearer the
                                             // centre than -30
        {30, 19, 30, -10},                   // the one-below pair of the law, reached exactly
        {15, 11, 15, -6},                    // pans -6 and -8 both give it: the one nearer the centre
        {11, 15, 15, 6},   {31, 30, 31, 0},  // unreachable: the centre is one step away, pan -2 three
        {30, 29, 30, 0},  // unreachable: pan 0 and pan -2 are both one away, the centre wins
        {31, 1, 31, -28}, // unreachable: pan -28 gives 2 and pan -30 gives 0, both one away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.right);
        int level = -1;
        int pan = -99;
        ASSERT_TRUE(Ac97::LevelsToPan(c.left, c.right, &level, &pan));
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(pan, c.pan);
    }
}

TEST(PanInverse, missingOutputOrNegativeSideIsRefused) {
    int level = 7;
    int pan = 7;
    EXPECT_FALSE(Ac97::LevelsToPan(3, 3, nullptr, &pan));
    EXPECT_FALSE(Ac97::LevelsToPan(3, 3, &level, nullptr));
    EXPECT_FALSE(Ac97::LevelsToPan(-1, 3, &level, &pan));
    EXPECT_FALSE(Ac97::LevelsToPan(3, -1, &level, &pan));
    EXPECT_EQ(level, 7);
    EXPECT_EQ(pan, 7);
}

} // namespace
