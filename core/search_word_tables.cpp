#include "core/search_word_tables.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/common_words.h"

namespace torvane::search {
namespace {

constexpr std::size_t kMaxWordLength = kLookahead + 1;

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

SearchWordTables::SearchWordTables() : firstTail_(kPairSlots + 2, 0) {
  struct Start {
    std::uint32_t slot;
    LongWordTail tail;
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
      if (codes.size() == 2) {
        shortWordSlots_[static_cast<std::size_t>(index)].push_back(
            {PairIndex(codes[0], codes[1], 0), kFollowerSlots});
        continue;
      }
      const std::uint32_t slot = PairIndex(codes[0], codes[1], codes[2]);
      assert(slot != kNotCounted);
      if (codes.size() == 3) {
        shortWordSlots_[static_cast<std::size_t>(index)].push_back({slot, 1});
        continue;
      }
      Start start{slot, {0, 0, static_cast<std::uint32_t>(index)}};
      for (std::size_t k = 3; k < codes.size(); ++k) {
        start.tail.codes |= std::uint32_t{codes[k]} << (8 * (k - 3));
        start.tail.mask |= std::uint32_t{0xFF} << (8 * (k - 3));
      }
      starts.push_back(start);
    }
  }
  std::stable_sort(starts.begin(), starts.end(),
                   [](const Start& a, const Start& b) { return a.slot < b.slot; });
  for (const Start& start : starts) {
    longWordTails_.push_back(start.tail);
    longWordStarts_[start.slot / 64] |= std::uint64_t{1} << (start.slot % 64);
    ++firstTail_[start.slot + 1];
  }
  for (std::size_t slot = 1; slot < firstTail_.size(); ++slot)
    firstTail_[slot] += firstTail_[slot - 1];
}

const SearchWordTables& SearchWordTables::Get() {
  static const SearchWordTables tables;
  return tables;
}

}  // namespace torvane::search
