#include "codec/Ac97.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Where the extended product falls just short of a whole number and the reduced level is one below the
// exact quotient: level -> the pan magnitudes concerned.
const std::vector<std::pair<std::vector<int>, std::vector<int>>> kOneBelow = {
    {{3, 9, 21, 27}, {10, 20}},
    {{5, 25}, {6, 12, 18, 24}},
    {{6, 12, 18, 24}, {10, 20, 25}},
    {{10, 20}, {6, 12, 18, 21, 24, 27}},
    {{15}, {6, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},
    {{30}, {6, 10, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
};

std::set<std::pair<int, int>> OneBelowPairs() {
    // Crosses the levels of a row with its magnitudes: the first row gives 4 x 2 = 8 pairs.
    std::set<std::pair<int, int>> pairs;
    for (const auto& [levels, magnitudes] : kOneBelow) {
        for (int level : levels) {
            for (int p : magnitudes) {
                pairs.insert({level, p});
            }
        }
    }
    return pairs;
}

// The definition the console's results come from: level * (1 - p * c) in 80-bit extended floating point,
// c being 1/30 rounded to that format, each step rounded to nearest, the product truncated toward zero. It
// can be computed only where long double is that format (x87).
constexpr bool kExtendedLongDouble = std::numeric_limits<long double>::digits == 64;

TEST(PanLaw, everyLevelAndPanAgreesWithTheExtendedPrecisionDefinition) {
    if constexpr (!kExtendedLongDouble) {
        GTEST_SKIP() << "long double is not the 80-bit extended format here";
    } else {
        // Written in hexadecimal so that it is exactly these bits, whatever the compiler makes of 1.0L / 30.
        const long double c = 0x8.888888888888889p-8L;
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, &c, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&c) + 8, sizeof signAndExponent);
        ASSERT_EQ(significand, 0x8888888888888889ULL);
        ASSERT_EQ(signAndExponent, 0x3FFA);

        const auto reduced = [c](int level, int magnitude) {
            long double t = static_cast<long double>(magnitude) * c;
            t = 1.0L - t;
            t = static_cast<long double>(level) * t;
            return static_cast<int>(std::trunc(t));
        };
        std::vector<std::string> wrong;
        for (int level = 0; level <= 31; ++level) {
            for (int pan = -30; pan <= 30; ++pan) {
                const int left = pan > 0 ? reduced(level, pan) : level;
                const int right = pan < 0 ? reduced(level, -pan) : level;
                int l = -1;
                int r = -1;
                ASSERT_TRUE(Ac97::PanToLevels(level, pan, &l, &r));
                if (l != left || r != right) {
                    wrong.push_back("level " + std::to_string(level) + " pan " + std::to_string(pan) + ": " +
                                    std::to_string(l) + "/" + std::to_string(r) + ", defined " +
                                    std::to_string(left) + "/" + std::to_string(right));
                }
            }
        }
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
}

TEST(PanLaw, everyLevelAndMagnitudeFollowsTheExactQuotientExceptTheListedPairs) {
    const std::set<std::pair<int, int>> oneBelow = OneBelowPairs();
    std::vector<std::string> wrong;
    for (int level = 0; level <= 31; ++level) {
        for (int p = 0; p <= 30; ++p) {
            // Multiplies before dividing, so the integer quotient is exact. Level 30 at magnitude
            // 10 gives 30 * 20 / 30 = 20, and as a listed pair 19.
            const int expected = level * (30 - p) / 30 - (oneBelow.count({level, p}) != 0 ? 1 : 0);
            int left = -1;
            int right = -1;
            // Pan to the left keeps the left side and reduces the right; to the right the other way round.
            ASSERT_TRUE(Ac97::PanToLevels(level, -p, &left, &right));
            if (left != level || right != expected) {
                wrong.push_back("level " + std::to_string(level) + " pan -" + std::to_string(p) + ": " +
                                std::to_string(left) + "/" + std::to_string(right));
            }
            ASSERT_TRUE(Ac97::PanToLevels(level, p, &left, &right));
            if (left != expected || right != level) {
                wrong.push_back("level " + std::to_string(level) + " pan +" + std::to_string(p) + ": " +
                                std::to_string(left) + "/" + std::to_string(right));
            }
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

TEST(PanLaw, knownPointsOfTheLaw) {
    int left = 0;
    int right = 0;
    ASSERT_TRUE(Ac97::PanToLevels(30, -10, &left, &right));
    EXPECT_EQ(right, 19);
    ASSERT_TRUE(Ac97::PanToLevels(30, -15, &left, &right));
    EXPECT_EQ(right, 15);
    // The exact quotients are 12 at pan -6 and 11 at pan -8; the first is a listed pair, so both
    // settings give 11.
    ASSERT_TRUE(Ac97::PanToLevels(15, -6, &left, &right));
    EXPECT_EQ(right, 11);
    ASSERT_TRUE(Ac97::PanToLevels(15, -8, &left, &right));
    EXPECT_EQ(right, 11);
    ASSERT_TRUE(Ac97::PanToLevels(31, 30, &left, &right));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 31);
}

TEST(PanLaw, panOutsideTheRangeOrAMissingOutputWritesNothing) {
    for (const int pan : {-32, -31, 31}) {
        int left = 99;
        int right = 99;
        EXPECT_FALSE(Ac97::PanToLevels(20, pan, &left, &right)) << pan;
        EXPECT_EQ(left, 99);
        EXPECT_EQ(right, 99);
    }
    int side = 99;
    // With one output missing the other is left alone too, so both pointers must be checked before
    // either is written.
    EXPECT_FALSE(Ac97::PanToLevels(20, 0, nullptr, &side));
    EXPECT_FALSE(Ac97::PanToLevels(20, 0, &side, nullptr));
    EXPECT_EQ(side, 99);
}

} // namespace
