#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace torvane {

// A font size in points as a document stores it: the nearest whole number, a half
// going to the even neighbour (9.75 -> 10, 10.5 -> 10, 11.5 -> 12), kept within
// the 16-bit field. Written out so as not to depend on the current rounding mode.
inline std::int16_t WholePoints(double points) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  if (std::isnan(points)) return 0;
  if (points <= kLowest) return std::numeric_limits<std::int16_t>::min();
  if (points >= kHighest) return std::numeric_limits<std::int16_t>::max();
  double whole = std::floor(points);
  const double fraction = points - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::int16_t>(whole);
}

}  // namespace torvane
