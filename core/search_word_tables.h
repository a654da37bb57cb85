#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/cipher_alphabet.h"
#include "core/search_pair_index.h"
#include "core/search_word_rules.h"

// The common words seen through each alphabet: which pair slots hold their hits
// (two- and three-letter words), and which slots start a longer word, with the
// letters that must follow.
namespace torvane::search {

// A slot's counter holds its count in the upper 15 bits, so that it can wrap
// around without touching bit 0. Bit 0, set from the start, marks a slot that may
// start a long word, so that the scan learns it from the counter it increments
// anyway.
inline constexpr std::uint16_t kStartsLongWord = 1;
inline constexpr std::uint16_t kOneCount = 2;
inline constexpr int kCountShift = 1;
inline constexpr std::uint32_t kCountModulus = 1u << 15;

// The long-word tails that start at one slot: entries [first, first + count) of
// the tail arrays. No slot has more than kMostTailsAtASlot (search_word_rules.h).
struct TailGroup {
  std::uint16_t first = 0;
  std::uint16_t count = 0;
};

// The part of a long word after its first three letters, under one alphabet: the
// (up to four) codes after a candidate position's third, read as one
// little-endian 32-bit number, match when (read & tailMasks[t]) == tailCodes[t].
// Kept as separate arrays so that a slot's tails load as vectors; each array
// holds kMostTailsAtASlot entries past the last tail that never match.
struct LongWordTails {
  std::vector<std::uint32_t> codes;
  std::vector<std::uint32_t> masks;
  std::vector<std::uint32_t> alphabetIndex;  // 0 for alphabet 1
  std::size_t count = 0;                     // the real tails, before the padding
};

class SearchWordTables {
 public:
  // Built once from the common words and the 70 alphabets.
  static const SearchWordTables& Get();

  // The two- and three-letter words under one alphabet: the first slots of the
  // pairs whose every follower is a hit (the kFollowers slots from there), and
  // the single slots that are a hit.
  // Each position adds to one slot, and the words are distinct, so a position
  // adds at most 1 to the sum over either list.
  std::span<const std::uint32_t> wholePairs(int alphabetIndex) const {
    return wholePairs_[static_cast<std::size_t>(alphabetIndex)];
  }
  std::span<const std::uint32_t> singleSlots(int alphabetIndex) const {
    return singleSlots_[static_cast<std::size_t>(alphabetIndex)];
  }
  // The counters a scan starts from: all counts 0, kStartsLongWord where it applies.
  std::span<const std::uint16_t> freshSlots() const { return freshSlots_; }
  // Bit (y % 16) of entry (y / 16) * 32 + x is set when some word under some
  // alphabet starts with the small letters x, y: the slots of other small-small
  // pairs are never read, so their positions need not be counted.
  const std::array<std::uint16_t, 64>& smallPairsStartingWords() const {
    return smallPairsStartingWords_;
  }
  // The same for the small-letter pairs that may start a long word: only the
  // positions at those (and at pairs of other shapes) can reach a tail check.
  const std::array<std::uint16_t, 64>& smallPairsStartingLongWords() const {
    return smallPairsStartingLongWords_;
  }
  TailGroup tailGroup(std::uint32_t slot) const { return tailGroups_[slot]; }
  const LongWordTails& tails() const { return tails_; }

 private:
  SearchWordTables();

  std::array<std::vector<std::uint32_t>, kAlphabetCount> wholePairs_;
  std::array<std::vector<std::uint32_t>, kAlphabetCount> singleSlots_;
  alignas(64) std::array<std::uint16_t, 64> smallPairsStartingWords_{};
  alignas(64) std::array<std::uint16_t, 64> smallPairsStartingLongWords_{};
  std::vector<std::uint16_t> freshSlots_ = std::vector<std::uint16_t>(kPairSlots);
  std::vector<TailGroup> tailGroups_ = std::vector<TailGroup>(kPairSlots);
  LongWordTails tails_;
};

}  // namespace torvane::search
