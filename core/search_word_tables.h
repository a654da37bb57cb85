#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "core/cipher_alphabet.h"
#include "core/search_pair_index.h"

// The common words seen through each alphabet: which pair slots hold their hits
// (two- and three-letter words), and which slots start a longer word, with the
// letters that must follow.
namespace torvane::search {

// `count` consecutive pair slots from `first`.
struct SlotRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

// The part of a long word after its first three letters, under one alphabet:
// the (up to three) codes after a candidate position's third, read as one
// little-endian 32-bit number, match when (read & mask) == codes.
struct LongWordTail {
  std::uint32_t codes = 0;
  std::uint32_t mask = 0;
  std::uint32_t alphabetIndex = 0;  // 0 for alphabet 1
};

class SearchWordTables {
 public:
  // Built once from the common words and the 70 alphabets.
  static const SearchWordTables& Get();

  std::span<const SlotRange> shortWordSlots(int alphabetIndex) const {
    return shortWordSlots_[static_cast<std::size_t>(alphabetIndex)];
  }
  bool startsLongWord(std::uint32_t slot) const {
    return (longWordStarts_[slot / 64] >> (slot % 64)) & 1;
  }
  std::span<const LongWordTail> longWordTails(std::uint32_t slot) const {
    return std::span(longWordTails_)
        .subspan(firstTail_[slot], firstTail_[slot + 1] - firstTail_[slot]);
  }

 private:
  SearchWordTables();

  std::array<std::vector<SlotRange>, kAlphabetCount> shortWordSlots_;
  // One bit a slot, so the scan's test stays in the nearest cache; the bits past
  // the pair slots stay 0 and serve the scan's scratch slots.
  std::array<std::uint64_t, kPairSlots / 64 + 2> longWordStarts_{};
  // The tails of slot s are longWordTails_[firstTail_[s], firstTail_[s + 1]).
  std::vector<std::uint32_t> firstTail_;
  std::vector<LongWordTail> longWordTails_;
};

}  // namespace torvane::search
