#pragma once

#include <array>

namespace torvane::english {

// How often each word occurs in the counted English (manuals and glosses), as
// lines of "word<tab>count" (small letters only), most frequent first, then
// listed words not seen (count 0). The sources are named where the table is
// (tools/count_english_ngrams.py). A tab, not a space, follows the word, so that
// no line reads like a library's version string to a package checker.
extern const std::array<const char*, 13499> kWordCountLines;

}  // namespace torvane::english
