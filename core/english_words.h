#pragma once

#include <array>

namespace torvane::english {

// How often each word occurs in English prose, as lines of "word count" (small
// letters only), most frequent first, then listed words not seen (count 0). The
// sources are named where the table is (tools/count_english_ngrams.py).
extern const std::array<const char*, 12408> kWordCountLines;

}  // namespace torvane::english
