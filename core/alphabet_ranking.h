#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// One alphabet's place in the ranking of all 70 on a cipher text.
struct AlphabetRank {
  int cipherNumber = 0;
  // How English the alphabet's result reads; higher is better: ScoreResult of
  // the result, the average log2 likelihood of its letter states in bits, about
  // -3 for English prose and far lower for gibberish. Only the order of scores
  // on one text means anything.
  double score = 0.0;
  // Common-word hits in the alphabet's result: the count "Automatic Decipher" makes.
  std::int64_t hits = 0;
  // Whether "Automatic Decipher" would accept this alphabet: more hits than the
  // needs figure.
  bool passes = false;
};

// All 70 alphabets, best first; ties go to the lower alphabet number. A text with
// no letters leaves every score equal, so the order is then 1 to 70.
std::vector<AlphabetRank> RankAlphabets(std::u16string_view source);

// The letters (A to Z, a to z) of the source that the ranking weighs; 0 means
// there is nothing to rank.
std::int64_t RankedLetterCount(std::u16string_view source);

// Counts of A to Z, case folded, in alphabet `cipherNumber`'s result.
std::array<std::int64_t, 26> ResultLetterCounts(std::u16string_view source, int cipherNumber);

// The first `length` characters of alphabet `cipherNumber`'s result, built
// without passing over more of the source than they need.
std::u16string ResultBeginning(std::u16string_view source, int cipherNumber, std::size_t length);

// The score of one result text, computed directly from its characters: the
// English letter model's log2 likelihood of the text's states (letters case
// folded, every other character of the set as one "not a letter" state,
// characters outside the set skipped), in bits per state; 0 for a text with no
// state. RankAlphabets gives every alphabet exactly the score of its result.
double ScoreResult(std::u16string_view result);

// English's letter frequencies, A to Z, as fractions summing to 1.
const std::array<double, 26>& EnglishLetterFrequencies();

}  // namespace torvane
