#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {

// How often a quadgram of letter states occurs in English prose: `index` is
// ((a * n + b) * n + c) * n + d for n states. Quadgrams not listed were not seen.
// The sources are named where the tables are (tools/count_english_ngrams.py).
struct QuadgramCount {
  std::uint32_t index;
  std::uint32_t count;
};

// 27 states: the letters 0 to 25, case folded, and 26 for the gap between words.
extern const std::array<QuadgramCount, 35546> kWordQuadgrams;
// 26 states: the letters alone, as in a text without word divisions.
extern const std::array<QuadgramCount, 71345> kLetterQuadgrams;

}  // namespace torvane::english
