#include "core/alphabet_ranking.h"

#include <algorithm>

#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/english_letter_model.h"
#include "core/passes.h"
#include "core/search_hit_counter.h"
#include "core/search_letter_codes.h"

namespace torvane {
namespace {

using english::EnglishLetterModel;
using english::kNotALetter;
using english::kOutsideTheSet;
using english::kStateCount;
using english::LetterModel;
using english::StateOf;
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

// What the score needs of the source, gathered in one pass: its first two
// states and how often each trigram of states occurs. Every alphabet's result
// has the same states with the letters renamed, so these counts, mapped
// through an alphabet, give its result's score without building the result.
struct SourceStates {
  std::int64_t stateCount = 0;
  int first = 0;
  int second = 0;
  // The trigrams that occur, grouped by their first two states: row r holds
  // thirds[k] and counts[k] for k from rowStarts[r] to rowStarts[r + 1].
  struct Row {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
  };
  std::vector<Row> rows;
  std::vector<std::size_t> rowStarts = {0};
  std::vector<std::uint8_t> thirds;
  std::vector<std::int64_t> counts;
};

// The loop counts in a radix of 28, so that "no state yet" (the 28th value)
// needs no branch: trigrams that hold it are the text's first two states.
constexpr int kRadix = kStateCount + 1;
constexpr int kNoState = kStateCount;
constexpr std::size_t kSlotCount = kRadix * kRadix * kRadix;

// The state of each code that search::EncodeLetters gives.
constexpr std::array<std::uint8_t, 256> kStateOfCode = [] {
  std::array<std::uint8_t, 256> states{};
  for (int letter = 0; letter < 26; ++letter) {
    states[static_cast<std::size_t>(letter)] = static_cast<std::uint8_t>(letter);
    states[static_cast<std::size_t>(search::kCapitalFlag + letter)] =
        static_cast<std::uint8_t>(letter);
  }
  states[search::kNotALetter] = kNotALetter;
  return states;
}();

SourceStates CountSourceStates(std::u16string_view source) {
  // Block by block: the search's encoder drops the characters outside the set
  // (with vector instructions where the processor has them), then a loop with
  // no branch on the text counts the block's trigrams. A block adds at most
  // one to a slot per character, so its counts fit 16 bits, whose table stays
  // in the processor's first-level cache.
  constexpr std::size_t kBlock = 0xFFFF;
  std::vector<std::int64_t> counts(kSlotCount, 0);
  std::vector<std::uint16_t> blockCounts(kSlotCount, 0);
  std::vector<std::uint8_t> codes(kBlock + search::kEncodeSlack);
  int before = kNoState;
  int last = kNoState;
  for (std::size_t start = 0; start < source.size(); start += kBlock) {
    const std::size_t end = search::EncodeLetters(source.substr(start, kBlock), codes.data());
    std::uint16_t* const slots = blockCounts.data();
    for (std::size_t at = 0; at < end; ++at) {
      const int state = kStateOfCode[codes[at]];
      ++slots[(before * kRadix + last) * kRadix + state];
      before = last;
      last = state;
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) counts[slot] += blockCounts[slot];
    std::fill(blockCounts.begin(), blockCounts.end(), 0);
  }

  SourceStates counted;
  for (int first = 0; first <= kNoState; ++first) {
    for (int second = 0; second <= kNoState; ++second) {
      for (int third = 0; third < kStateCount; ++third) {
        const std::int64_t count =
            counts[static_cast<std::size_t>((first * kRadix + second) * kRadix + third)];
        if (count == 0) continue;
        counted.stateCount += count;
        if (first == kNoState && second == kNoState) {
          counted.first = third;
        } else if (first == kNoState) {
          counted.second = third;
        } else {
          counted.thirds.push_back(static_cast<std::uint8_t>(third));
          counted.counts.push_back(count);
        }
      }
      if (counted.thirds.size() > counted.rowStarts.back()) {
        counted.rows.push_back(
            {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)});
        counted.rowStarts.push_back(counted.thirds.size());
      }
    }
  }
  return counted;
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
double ScoreFromCounts(const SourceStates& counted, const CipherAlphabet& alphabet) {
  const LetterModel& model = EnglishLetterModel();
  std::array<int, kStateCount> renamed{};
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
  // Row by row, so that the costs of one row's renamed trigrams lie together.
  for (std::size_t row = 0; row < counted.rows.size(); ++row) {
    const std::int32_t* costs =
        model.trigramCost.data() + english::TrigramIndex(renamed[counted.rows[row].first],
                                                         renamed[counted.rows[row].second], 0);
    for (std::size_t k = counted.rowStarts[row]; k < counted.rowStarts[row + 1]; ++k) {
      total += counted.counts[k] * costs[renamed[counted.thirds[k]]];
    }
  }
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
  const SourceStates states = CountSourceStates(source);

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
