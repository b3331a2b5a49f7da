#include "codec/Ac97.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace {

constexpr int kPanLimit = 30;
// A knob's frames give the even pans only.
constexpr int kKnobPanStep = 2;
// The levels of a fader, 0..31, where the law has its exceptions.
constexpr int kLevelCount = 32;

// The console has always computed the reduced level in 80-bit extended floating point: level * (1 - p * c),
// c being 1/30 rounded to extended precision, each step rounded, then truncated. Where level * (30 - p) is a
// multiple of 30, that product falls just short of the whole number at the pairs below and truncates one
// lower; everywhere else it is the exact quotient. Bit p of a level's entry marks the pan magnitude p.
constexpr std::array<std::uint32_t, kLevelCount> kOneBelow = [] {
    std::array<std::uint32_t, kLevelCount> table{};
    const auto mark = [&table](std::initializer_list<int> levels, std::initializer_list<int> magnitudes) {
        for (const int level : levels) {
            for (const int p : magnitudes) {
                table[static_cast<std::size_t>(level)] |= std::uint32_t{1} << p;
            }
        }
    };
    mark({3, 9, 21, 27}, {10, 20});
    mark({5, 25}, {6, 12, 18, 24});
    mark({6, 12, 18, 24}, {10, 20, 25});
    mark({10, 20}, {6, 12, 18, 21, 24, 27});
    mark({15}, {6, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28});
    mark({30}, {6, 10, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    return table;
}();

bool OneBelow(int level, int magnitude) {
    return level >= 0 && level < kLevelCount &&
           (kOneBelow[static_cast<std::size_t>(level)] & (std::uint32_t{1} << magnitude)) != 0;
}

// level * (30 - p) / 30, truncated toward zero, with the exceptions above. Widened, so that no level can
// overflow on the way.
int Reduced(int level, int magnitude) {
    const auto quotient =
        static_cast<int>(static_cast<std::int64_t>(level) * (kPanLimit - magnitude) / kPanLimit);
    return OneBelow(level, magnitude) ? quotient - 1 : quotient;
}

} // namespace

bool Ac97::PanToLevels(int level, int pan, int* left, int* right) {
    if (left == nullptr || right == nullptr || pan < -kPanLimit || pan > kPanLimit) {
        return false;
    }
    // The side the knob points to keeps the full level; the other side is reduced.
    *left = pan > 0 ? Reduced(level, pan) : level;
    *right = pan < 0 ? Reduced(level, -pan) : level;
    return true;
}

bool Ac97::LevelsToPan(int left, int right, int* level, int* pan) {
    if (level == nullptr || pan == nullptr || left < 0 || right < 0) {
        return false;
    }
    const int louder = std::max(left, right);
    // Outwards from the centre, so that of equally near pans the one nearest the centre is kept. The law
    // keeps the louder side whole on its own half, so the distance there is the quieter side's alone.
    int bestPan = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int magnitude = 0; magnitude <= kPanLimit; magnitude += kKnobPanStep) {
        for (const int candidate : {-magnitude, magnitude}) {
            int l = 0;
            int r = 0;
            PanToLevels(louder, candidate, &l, &r);
            const int distance = std::abs(l - left) + std::abs(r - right);
            if (distance < bestDistance) {
                bestDistance = distance;
                bestPan = candidate;
            }
        }
    }
    *level = louder;
    *pan = bestPan;
    return true;
}
