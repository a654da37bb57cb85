#pragma once

#include <array>
#include <cstdint>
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
  // Counts the pairs starting at codes[0, count); `codes` holds kLookahead codes
  // after them, and can be read up to 32 bytes beyond those.
  void scanScalar(const std::uint8_t* codes, std::size_t count);
  // The same with AVX-512; only where HasAvx512Vbmi2().
  void scanAvx512(const std::uint8_t* codes, std::size_t count);

  std::uint64_t slotCount(std::uint32_t slot) const { return slots_[slot]; }
  std::int64_t longWordHits(int alphabetIndex) const {
    return longWordHits_[static_cast<std::size_t>(alphabetIndex)];
  }

 private:
  void countLongWordsAt(const std::uint8_t* codes, std::uint32_t slot) {
    for (const LongWordTail& tail : tables_.longWordTails(slot)) {
      bool matches = true;
      for (std::uint8_t k = 0; k < tail.length; ++k) matches &= codes[3 + k] == tail.codes[k];
      longWordHits_[tail.alphabetIndex] += matches;
    }
  }

  const SearchWordTables& tables_ = SearchWordTables::Get();
  std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(kPairSlots + kScratchSlots);
  std::array<std::int64_t, kAlphabetCount> longWordHits_{};
  std::vector<std::uint32_t> packedSlots_;  // the vector loop's list of (position, slot)
};

}  // namespace torvane::search
