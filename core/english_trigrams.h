#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {

// The states of the letter model: the 26 letters, case folded, and one state for
// every other character of the cipher's set. Characters outside the set have
// no state: every pass drops them.
inline constexpr int kStateCount = 27;
inline constexpr int kNotALetter = 26;
inline constexpr int kTrigramCount = kStateCount * kStateCount * kStateCount;

constexpr int TrigramIndex(int first, int second, int third) {
  return (first * kStateCount + second) * kStateCount + third;
}

// How often each trigram of states occurs in English technical manuals, at
// TrigramIndex(first, second, third). The manuals are named where the table is.
extern const std::array<std::uint32_t, kTrigramCount> kTrigramCounts;

}  // namespace torvane::english
