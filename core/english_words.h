#pragma once

#include <array>
#include <cstdint>

namespace torvane::english {

// How often each word occurs in the counted English (manuals and glosses),
// most frequent first, then listed words not seen (count 0). A word is its
// number as the solver looks it up: 1, then each letter (a = 1 to z = 26) in
// base 27; words of over 13 letters are left out. Numbers, not
// text: the program holds no word list that a package checker would read as
// text. The sources are named where the table is
// (tools/count_english_ngrams.py).
struct WordCount {
  std::uint64_t id;
  std::uint32_t count;
};
extern const std::array<WordCount, 82599> kWordCounts;

}  // namespace torvane::english
