#include "core/alphabet_ranking.h"

#include <algorithm>

#include "core/alphabet_search.h"
#include "core/character_class.h"
#include "core/cipher_alphabet.h"
#include "core/english_letter_model.h"
#include "core/passes.h"
#include "core/ranking_source_states.h"
#include "core/search_hit_counter.h"

namespace torvane {
namespace {

using english::EnglishLetterModel;
using english::kNotALetter;
using english::kOutsideTheSet;
using english::kStateCount;
using english::LetterModel;
using english::StateOf;
using LetterCounts = std::array<std::int64_t, 26>;

LetterCounts SourceLetterCounts(std::u16string_view source) {
  LetterCounts counts{};
  for (char16_t c : source) {
    const int index = LetterIndex(c);
    if (index != kNoLetterIndex) ++counts[static_cast<std::size_t>(index)];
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

std::int64_t PairCost(const LetterModel& model, int first, int second) {
  return model.pairCost[static_cast<std::size_t>(first * kStateCount + second)];
}

double PerState(std::int64_t totalCost, std::int64_t stateCount) {
  if (stateCount == 0) return 0.0;
  return static_cast<double>(totalCost) / english::kCostsPerBit / static_cast<double>(stateCount);
}

// The score of an alphabet's result from the source's counts: each state
// renamed by the alphabet (letters as its forward table maps them, the
// non-letter state kept).
double ScoreFromCounts(const ranking::SourceStates& counted, const CipherAlphabet& alphabet) {
  const LetterModel& model = EnglishLetterModel();
  ranking::StateRenaming renamed{};
  for (int letter = 0; letter < 26; ++letter) {
    renamed[static_cast<std::size_t>(letter)] =
        LetterIndex(alphabet.forwardTable()[static_cast<std::size_t>(u'A' + letter)]);
  }
  renamed[kNotALetter] = kNotALetter;

  std::int64_t total = 0;
  if (counted.stateCount >= 1) {
    total += model.firstCost[static_cast<std::size_t>(renamed[counted.first])];
  }
  if (counted.stateCount >= 2) {
    total += PairCost(model, renamed[counted.first], renamed[counted.second]);
  }
  total += ranking::TrigramCost(counted.trigrams, renamed, model.trigramCost);
  return PerState(total, counted.stateCount);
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

double ScoreResult(std::u16string_view result) {
  const LetterModel& model = EnglishLetterModel();
  std::int64_t stateCount = 0;
  std::int64_t total = 0;
  int before = 0;
  int last = 0;
  for (char16_t c : result) {
    const int state = StateOf(c);
    if (state == kOutsideTheSet) continue;
    if (stateCount == 0) {
      total += model.firstCost[static_cast<std::size_t>(state)];
    } else if (stateCount == 1) {
      total += PairCost(model, last, state);
    } else {
      total +=
          model.trigramCost[static_cast<std::size_t>(english::TrigramIndex(before, last, state))];
    }
    ++stateCount;
    before = last;
    last = state;
  }
  return PerState(total, stateCount);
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
  const ranking::SourceStates states = ranking::CountSourceStates(source);

  std::vector<AlphabetRank> ranks;
  ranks.reserve(kAlphabetCount);
  for (int number = 1; number <= kAlphabetCount; ++number) {
    AlphabetRank rank;
    rank.cipherNumber = number;
    rank.hits = counted.hits[static_cast<std::size_t>(number - 1)];
    rank.passes = rank.hits > needs;
    rank.score = ScoreFromCounts(states, *AlphabetByNumber(number));
    ranks.push_back(rank);
  }
  std::stable_sort(ranks.begin(), ranks.end(),
                   [](const AlphabetRank& a, const AlphabetRank& b) { return a.score > b.score; });
  return ranks;
}

}  // namespace torvane
