#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/cipher_alphabet.h"
#include "core/search_pair_index.h"
#include "core/search_word_tables.h"

// The inner loop of the search: every position of the coded text adds 1 to its
// pair slot, and a slot that may start a long word has the letters after it
// compared with that word's tails.
namespace torvane::search {

// Positions that start no counted pair go to one of these slots past the real
// ones, spread so that a run of them does not wait on one counter.
inline constexpr std::uint32_t kScratchSlots = 8;

class PairScan {
 public:
  // Each call counts fewer positions than this, so no 16-bit slot overflows
  // before the counts are moved on into the alphabets' hits.
  static constexpr std::size_t kMostPositions = 0xFFFF;

  // Counts the pairs starting at codes[0, count); `codes` holds kLookahead codes
  // after them, and can be read up to 32 bytes beyond those.
  void scanScalar(const std::uint8_t* codes, std::size_t count);
  // The same with AVX-512; only where HasAvx512Vbmi2().
  void scanAvx512(const std::uint8_t* codes, std::size_t count);

  // Every alphabet's common-word hits in all the positions counted so far.
  std::array<std::int64_t, kAlphabetCount> hitsOfEveryAlphabet();

 private:
  void countLongWordsAt(const std::uint8_t* codes, std::uint32_t slot) {
    static_assert(std::endian::native == std::endian::little);
    std::uint32_t following = 0;
    std::memcpy(&following, codes + 3, sizeof following);
    for (const LongWordTail& tail : tables_.longWordTails(slot)) {
      hits_[tail.alphabetIndex] += (following & tail.mask) == tail.codes;
    }
  }

  // Makes room for `count` more positions in the 16-bit slots.
  void reserve(std::size_t count);
  // Adds the slots' counts to the alphabets' hits and starts them again at 0.
  void moveSlotsIntoHits();

  const SearchWordTables& tables_ = SearchWordTables::Get();
  // 16-bit counts keep the slots of common letter pairs in the nearest cache.
  std::vector<std::uint16_t> slots_ = std::vector<std::uint16_t>(kPairSlots + kScratchSlots);
  std::size_t positionsInSlots_ = 0;
  std::array<std::int64_t, kAlphabetCount> hits_{};
  // The vector loop's lists of (position, slot): all counted positions, and
  // those that may start a long word.
  std::vector<std::uint32_t> packedSlots_;
  std::vector<std::uint32_t> candidates_;
};

}  // namespace torvane::search
