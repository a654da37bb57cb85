#pragma once

#include <array>
#include <cstdint>

#include "core/english_words.h"

namespace torvane::english {

// How often one word follows another in the counted English (manuals and
// glosses; any characters but letters between them), words as numbers as in
// english_words.h. For each first word, most frequent first: how often any
// word follows it, how many different words do, and how many of them follow it
// 5 or more times; those are listed in kFollowingWords, in the same
// order, each with its count, most frequent first. The sources are named where
// the table is (tools/count_english_ngrams.py).
struct WordFollowers {
  std::uint64_t first;
  std::uint32_t total;
  std::uint32_t kinds;
  std::uint32_t listed;
};
extern const std::array<WordFollowers, 10657> kWordFollowers;
extern const std::array<WordCount, 111401> kFollowingWords;

}  // namespace torvane::english
