#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {

// The states of the letter model: the 26 letters, case folded, and one state for
// a run of characters that are not letters.
inline constexpr int kStateCount = 27;
inline constexpr int kNotALetter = 26;
inline constexpr int kTrigramCount = kStateCount * kStateCount * kStateCount;

constexpr int TrigramIndex(int first, int second, int third) {
  return (first * kStateCount + second) * kStateCount + third;
}

// How often each trigram of states occurs in English prose, at
// TrigramIndex(first, second, third). A run of non-letters is one state, so no
// trigram has two of them in a row. The source is named where the table is.
extern const std::array<std::uint32_t, kTrigramCount> kTrigramCounts;

}  // namespace torvane::english
