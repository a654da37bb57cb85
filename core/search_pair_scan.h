#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/cipher_alphabet.h"
#include "core/search_pair_index.h"
#include "core/search_word_tables.h"
#include "core/vector_paths.h"

// The inner loop of the search: every counted position of the coded text adds 1
// to its pair slot, and a slot that may start a long word has the letters after
// it compared with that word's tails.
namespace torvane::search {

class PairScan {
 public:
  // The slot counts wrap around at kCountModulus. The hits of a short word
  // between two looks at the counts are the difference of its slots' sums modulo
  // kCountModulus, which is exact while fewer positions than that were counted in
  // between; so the counts are looked at (never reset) at least that often.
  static constexpr std::size_t kMostPositions = kCountModulus - 1;
  // The vector loop's positions a step.
  static constexpr std::size_t kVectorLanes = 32;

  // With the given loops for every scan (vector_paths.h); no scan counts more
  // than `mostPositionsAScan` <= kMostPositions positions.
  PairScan(Loops loops, std::size_t mostPositionsAScan);

  // Counts the pairs starting at codes[0, count), count <= mostPositionsAScan;
  // `codes` holds kLookahead codes after them, and can be read up to 64 bytes
  // beyond those.
  void scan(const std::uint8_t* codes, std::size_t count) {
    if constexpr (kBuiltWithAvx512Loops) {
      if (loops_ == Loops::Avx512) return scanAvx512(codes, count);
    }
    scanPortable(codes, count);
  }

  // Every alphabet's common-word hits in all the positions counted so far.
  std::array<std::int64_t, kAlphabetCount> hitsOfEveryAlphabet();

 private:
  void scanPortable(const std::uint8_t* codes, std::size_t count);
  // Built for x86-64 alone (search_pair_scan_avx512.cpp), as is every *Avx512.
  void scanAvx512(const std::uint8_t* codes, std::size_t count);

  // The codes after a position's first three, as one little-endian number.
  static std::uint32_t FollowingCodes(const std::uint8_t* codes) {
    static_assert(std::endian::native == std::endian::little);
    std::uint32_t following = 0;
    std::memcpy(&following, codes + 3, sizeof following);
    return following;
  }

  // Makes room for `count` more counted positions before the counts wrap around.
  void reserve(std::size_t count);
  // Adds what the slots and tails counted since the last call to the alphabets'
  // hits.
  void moveCountsIntoHits();
  // The sums, modulo kCountModulus, of the counts of every slot of the given
  // pairs, and of the given slots.
  std::uint32_t countsOfWholePairs(std::span<const std::uint32_t> firstSlots) const;
  std::uint32_t countsOfWholePairsPortable(std::span<const std::uint32_t> firstSlots) const;
  std::uint32_t countsOfWholePairsAvx512(std::span<const std::uint32_t> firstSlots) const;
  std::uint32_t countsOfSlots(std::span<const std::uint32_t> slots) const;

  const SearchWordTables& tables_ = SearchWordTables::Get();
  const Loops loops_;
  // The slot counters, starting on a cache line.
  struct AlignedDelete {
    void operator()(std::uint16_t* counters) const;
  };
  std::unique_ptr<std::uint16_t[], AlignedDelete> slots_;
  std::size_t positionsSinceLastLook_ = 0;
  // Each alphabet's sums over its whole pairs and single slots at the last look.
  std::array<std::uint32_t, kAlphabetCount> wholePairsAtLastLook_{};
  std::array<std::uint32_t, kAlphabetCount> singleSlotsAtLastLook_{};
  // Hits of each long-word tail (same order as the tables' tails), with room
  // for a whole tail group's vector past the last.
  std::vector<std::uint32_t> tailHits_;
  std::array<std::int64_t, kAlphabetCount> hits_{};
  // The vector loop's lists, each with room for a scan's positions and one
  // vector more, allocated once and never zero-filled: the slots of the plain
  // positions (counted, their pair starts no long word); the slots of the
  // flaggable ones (their slot may carry the kStartsLongWord mark) and, side by
  // side, their positions; then the candidates, the indexes into the flaggable
  // lists whose counter did carry the mark.
  struct VectorLists {
    explicit VectorLists(std::size_t room);
    std::unique_ptr<std::uint16_t[]> plainSlots;
    std::unique_ptr<std::uint16_t[]> flaggableSlots;
    std::unique_ptr<std::uint16_t[]> flaggablePositions;
    std::unique_ptr<std::uint16_t[]> candidates;
  };
  std::optional<VectorLists> lists_;
};

}  // namespace torvane::search
