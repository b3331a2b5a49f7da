#pragma once

// The constant of the pan law Ac97::PanToLevels: 1/30 rounded to the 80-bit extended format, significand
// 0x8888888888888889 and biased exponent 0x3FFA. Written as a hexadecimal literal so that it is exactly
// those bits, whatever the compiler would make of 1.0L / 30.
namespace Ac97 {
inline constexpr long double kPanOneThirtieth = 0x8.888888888888889p-8L;
} // namespace Ac97
