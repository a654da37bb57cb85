#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {

// How often an n-gram of letter states occurs in the counted English (manuals
// and glosses): `index` is the n states as a number in base n states, the
// first most significant. N-grams not listed were not seen. The sources are
// named where the tables are (tools/count_english_ngrams.py).
struct NgramCount {
  std::uint32_t index;
  std::uint32_t count;
};

// 5-grams of 27 states: the letters 0 to 25, case folded, and 26 for
// the gap between words.
inline constexpr int kWordOrder = 5;
extern const std::array<NgramCount, 263888> kWordNgrams;
// 5-grams of 26 states: the letters alone, as in a text without
// word divisions; those seen fewer than 3 times are not listed.
inline constexpr int kLetterOrder = 5;
extern const std::array<NgramCount, 303299> kLetterNgrams;

}  // namespace torvane::english
