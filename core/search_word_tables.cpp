#include "core/search_word_tables.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/common_words.h"

namespace torvane::search {
namespace {

// Read only by an assert, which a release build leaves out.
[[maybe_unused]] constexpr std::size_t kMaxWordLength = kLookahead + 1;

// The codes of the source letters that `alphabet` turns into `word`.
std::vector<std::uint8_t> InverseCodes(std::u16string_view word, const CipherAlphabet& alphabet) {
  std::vector<std::uint8_t> codes;
  for (const char16_t c : word) codes.push_back(LetterCode(alphabet.backwardTable()[c]));
  return codes;
}

[[maybe_unused]] bool IsSmallLetter(std::uint8_t code) {
  return code < 26;
}

}  // namespace

SearchWordTables::SearchWordTables() {
  struct Start {
    std::uint32_t slot;
    std::uint32_t codes;
    std::uint32_t mask;
    std::uint32_t alphabetIndex;
  };
  std::vector<Start> starts;
  for (int index = 0; index < kAlphabetCount; ++index) {
    const CipherAlphabet& alphabet = *AlphabetByNumber(index + 1);
    for (const std::u16string_view word : kCommonWords) {
      // The pair slots can tell these words apart only if they have the shape
      // described in search_pair_index.h.
      assert(word.size() >= 2 && word.size() <= kMaxWordLength);
      const std::vector<std::uint8_t> codes = InverseCodes(word, alphabet);
      assert(std::all_of(codes.begin() + 2, codes.end(), IsSmallLetter));
      if (ShapeOf(codes[0], codes[1]) == PairShape::SmallSmall) {
        const std::size_t entry = codes[1] / 16 * 32 + codes[0];
        const auto bit = static_cast<std::uint16_t>(1u << (codes[1] % 16));
        smallPairsStartingWords_[entry] |= bit;
        if (codes.size() > 3) smallPairsStartingLongWords_[entry] |= bit;
      }
      const std::size_t alphabetSlot = static_cast<std::size_t>(index);
      if (codes.size() == 2 && ShapeOf(codes[0], codes[1]) != PairShape::CapitalCapital) {
        wholePairs_[alphabetSlot].push_back(PairIndex(codes[0], codes[1], 0));
        continue;
      }
      const std::uint32_t slot = PairIndex(codes[0], codes[1], codes.size() > 2 ? codes[2] : 0);
      assert(slot != kNotCounted);
      if (codes.size() <= 3) {
        singleSlots_[alphabetSlot].push_back(slot);
        continue;
      }
      Start start{slot, 0, 0, static_cast<std::uint32_t>(index)};
      for (std::size_t k = 3; k < codes.size(); ++k) {
        start.codes |= std::uint32_t{codes[k]} << (8 * (k - 3));
        start.mask |= std::uint32_t{0xFF} << (8 * (k - 3));
      }
      starts.push_back(start);
    }
  }
  std::stable_sort(starts.begin(), starts.end(),
                   [](const Start& a, const Start& b) { return a.slot < b.slot; });
  for (const Start& start : starts) {
    TailGroup& group = tailGroups_[start.slot];
    if (group.count == 0) group.first = static_cast<std::uint16_t>(tails_.codes.size());
    ++group.count;
    assert(group.count <= kMostTailsAtASlot);
    freshSlots_[start.slot] = kStartsLongWord;
    tails_.codes.push_back(start.codes);
    tails_.masks.push_back(start.mask);
    tails_.alphabetIndex.push_back(start.alphabetIndex);
  }
  tails_.count = tails_.codes.size();
  // A code never has its top bit set, so a tail wanting 0xFF matches nothing.
  tails_.codes.resize(tails_.count + kMostTailsAtASlot, 0xFF);
  tails_.masks.resize(tails_.count + kMostTailsAtASlot, 0xFF);
  tails_.alphabetIndex.resize(tails_.count + kMostTailsAtASlot, 0);
}

const SearchWordTables& SearchWordTables::Get() {
  static const SearchWordTables tables;
  return tables;
}

}  // namespace torvane::search
