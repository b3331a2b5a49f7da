#include "codec/Ac97.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// The pan law is defined in 80-bit extended arithmetic: its results, including the pairs where the product
// falls just short of a whole number and truncates one lower, are what the console has always sent.
static_assert(std::numeric_limits<long double>::digits == 64, "the pan law needs the 80-bit extended format");

namespace {

constexpr int kPanLimit = 30;
// A knob's frames give the even pans only.
constexpr int kKnobPanStep = 2;

// level * (1 - p/30), each step rounded to extended precision, then truncated toward zero.
int Reduced(int level, int magnitude) {
    long double t = static_cast<long double>(magnitude) * Ac97::kPanOneThirtieth;
    t = 1.0L - t;
    t = static_cast<long double>(level) * t;
    return static_cast<int>(std::trunc(t));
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
