#include "codec/PanLaw.h"

#include "codec/Ac97.h"

#include <cmath>
#include <limits>

// The pan law is defined in 80-bit extended arithmetic: its results, including the pairs where the product
// falls just short of a whole number and truncates one lower, are what the console has always sent.
static_assert(std::numeric_limits<long double>::digits == 64, "the pan law needs the 80-bit extended format");

namespace Ac97 {
namespace {

constexpr int kPanLimit = 30;

// level * (1 - p/30), each step rounded to extended precision, then truncated toward zero.
int Reduced(int level, int magnitude) {
    long double t = static_cast<long double>(magnitude) * kPanOneThirtieth;
    t = 1.0L - t;
    t = static_cast<long double>(level) * t;
    return static_cast<int>(std::trunc(t));
}

} // namespace

bool PanToLevels(int level, int pan, int* left, int* right) {
    if (left == nullptr || right == nullptr || pan < -kPanLimit || pan > kPanLimit) {
        return false;
    }
    // The side the knob points to keeps the full level; the other side is reduced.
    *left = pan > 0 ? Reduced(level, pan) : level;
    *right = pan < 0 ? Reduced(level, -pan) : level;
    return true;
}

} // namespace Ac97
