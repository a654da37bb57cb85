#include "core/alphabet_ranking.h"

#include <algorithm>

#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "core/search_hit_counter.h"

namespace torvane {
namespace {

using LetterCounts = std::array<std::int64_t, 26>;

int LetterIndex(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c - u'A';
  if (c >= u'a' && c <= u'z') return c - u'a';
  return -1;
}

LetterCounts SourceLetterCounts(std::u16string_view source) {
  LetterCounts counts{};
  for (char16_t c : source) {
    const int index = LetterIndex(c);
    if (index >= 0) ++counts[static_cast<std::size_t>(index)];
  }
  return counts;
}

// A source letter becomes, under an alphabet's forward pass, the letter its
// capital maps to (small letters follow the same pattern).
LetterCounts MapThrough(const LetterCounts& source, const CipherAlphabet& alphabet) {
  LetterCounts result{};
  for (int index = 0; index < 26; ++index) {
    const char16_t mapped = alphabet.forwardTable()[static_cast<std::size_t>(u'A' + index)];
    result[static_cast<std::size_t>(LetterIndex(mapped))] +=
        source[static_cast<std::size_t>(index)];
  }
  return result;
}

double ChiSquared(const LetterCounts& counts) {
  std::int64_t total = 0;
  for (std::int64_t count : counts) total += count;
  if (total == 0) return 0.0;
  double sum = 0.0;
  for (std::size_t index = 0; index < 26; ++index) {
    const double expected = EnglishLetterFrequencies()[index] * static_cast<double>(total);
    const double difference = static_cast<double>(counts[index]) - expected;
    sum += difference * difference / expected;
  }
  return sum;
}

}  // namespace

const std::array<double, 26>& EnglishLetterFrequencies() {
  // Letter frequencies of the Google Books English corpus, as published by Peter
  // Norvig in "English Letter Frequency Counts: Mayzner Revisited" (2013).
  static constexpr std::array<double, 26> kPercent = {
      8.04, 1.48, 3.34, 3.82, 12.49, 2.40, 1.87, 5.05, 7.57, 0.16, 0.54, 4.07, 2.51,
      7.23, 7.64, 2.14, 0.12, 6.28,  6.51, 9.28, 2.73, 1.05, 1.68, 0.23, 1.66, 0.09};
  static const std::array<double, 26> kFractions = [] {
    double total = 0.0;
    for (double percent : kPercent) total += percent;
    std::array<double, 26> fractions{};
    for (std::size_t index = 0; index < 26; ++index) fractions[index] = kPercent[index] / total;
    return fractions;
  }();
  return kFractions;
}

std::int64_t RankedLetterCount(std::u16string_view source) {
  std::int64_t total = 0;
  for (std::int64_t count : SourceLetterCounts(source)) total += count;
  return total;
}

LetterCounts ResultLetterCounts(std::u16string_view source, int cipherNumber) {
  const CipherAlphabet* alphabet = AlphabetByNumber(cipherNumber);
  if (alphabet == nullptr) return {};
  return MapThrough(SourceLetterCounts(source), *alphabet);
}

std::u16string ResultBeginning(std::u16string_view source, int cipherNumber, std::size_t length) {
  std::size_t end = 0;
  std::size_t kept = 0;
  while (end < source.size() && kept < length) {
    if (InCharacterSet(source[end])) ++kept;
    ++end;
  }
  return ForwardPass(source.substr(0, end), AlphabetByNumber(cipherNumber)).text;
}

std::vector<AlphabetRank> RankAlphabets(std::u16string_view source) {
  const search::AlphabetHits counted = search::CountHitsOfEveryAlphabet(source);
  const std::int64_t needs = NeedsCount(counted.resultLength);
  const LetterCounts letters = SourceLetterCounts(source);

  std::vector<AlphabetRank> ranks;
  ranks.reserve(kAlphabetCount);
  for (int number = 1; number <= kAlphabetCount; ++number) {
    AlphabetRank rank;
    rank.cipherNumber = number;
    rank.hits = counted.hits[static_cast<std::size_t>(number - 1)];
    rank.passes = rank.hits > needs;
    rank.score = -ChiSquared(MapThrough(letters, *AlphabetByNumber(number)));
    ranks.push_back(rank);
  }
  std::stable_sort(ranks.begin(), ranks.end(),
                   [](const AlphabetRank& a, const AlphabetRank& b) { return a.score > b.score; });
  return ranks;
}

}  // namespace torvane
