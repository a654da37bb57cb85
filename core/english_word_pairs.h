#pragma once

#include <array>

namespace torvane::english {

// How often one word follows another in the counted English (manuals and
// glosses; small letters only, any characters but letters between them), as
// lines: "=first<tab>total kinds" starts a first word, with how often any word
// follows it and how many different words do; then "second<tab>count" for each
// word that follows it 5 or more times, most frequent first. The
// sources are named where the table is (tools/count_english_ngrams.py).
extern const std::array<const char*, 16248> kWordPairLines;

}  // namespace torvane::english
