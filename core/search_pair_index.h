#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/search_letter_codes.h"

// Every common word starts with a letter pair of one of three shapes (small
// small, capital small, capital capital), and its third letter, if any, is
// small (search_word_rules.h checks the list while building).
// The search counts each pair of those shapes once: a small-small or
// capital-small pair keyed by its two letters and by the small letter that
// follows it (or "none"), a capital-capital pair (only "OK" has that shape) by its
// two letters alone, in the spare slot after the followers of the capital-small
// pair with the same letters. So one table of counts answers every two- and
// three-letter word under every alphabet, and gives the candidates for the
// longer ones; and every shape's slot is one sum of the same terms.
namespace torvane::search {

enum class PairShape : std::uint8_t { SmallSmall, CapitalSmall, CapitalCapital, Other };

// A small letter, or anything else: 27 followers, spaced 32 apart so that the
// counters of one pair (16 bits each) fill one cache line.
inline constexpr std::uint32_t kFollowers = 27;
inline constexpr std::uint32_t kFollowerSlots = 32;
inline constexpr std::uint32_t kSmallSmallBase = 0;
inline constexpr std::uint32_t kCapitalSmallBase = 26 * 26 * kFollowerSlots;
inline constexpr std::uint32_t kCapitalCapitalSlot = kFollowers;  // within its pair's slots
inline constexpr std::uint32_t kPairSlots = 2 * kCapitalSmallBase;
inline constexpr std::uint32_t kNotCounted = kPairSlots;  // a position that starts no such pair

// The shape of the pair of codes x, y: each code's top bits say small (0),
// capital (1) or not a letter (2).
constexpr PairShape ShapeOf(std::uint8_t x, std::uint8_t y) {
  constexpr std::array<PairShape, 9> kByKinds = {
      PairShape::SmallSmall,   PairShape::Other,          PairShape::Other,  // x small
      PairShape::CapitalSmall, PairShape::CapitalCapital, PairShape::Other,  // x capital
      PairShape::Other,        PairShape::Other,          PairShape::Other,  // x not a letter
  };
  return kByKinds[static_cast<std::size_t>((x >> 5) * 3 + (y >> 5))];
}

constexpr std::uint32_t FollowerSlot(std::uint8_t z) {
  return z < 26 ? z : 26;
}

// The slot of the pair that starts with codes x, y, followed by code z; or
// kNotCounted.
constexpr std::uint32_t PairIndex(std::uint8_t x, std::uint8_t y, std::uint8_t z) {
  const std::uint32_t first = x & 31u;
  const std::uint32_t second = y & 31u;
  switch (ShapeOf(x, y)) {
    case PairShape::SmallSmall:
      return kSmallSmallBase + (first * 26 + second) * kFollowerSlots + FollowerSlot(z);
    case PairShape::CapitalSmall:
      return kCapitalSmallBase + (first * 26 + second) * kFollowerSlots + FollowerSlot(z);
    case PairShape::CapitalCapital:
      return kCapitalSmallBase + (first * 26 + second) * kFollowerSlots + kCapitalCapitalSlot;
    case PairShape::Other:
      break;
  }
  return kNotCounted;
}

static_assert(FollowerSlot(kNonLetterCode) + 1 == kFollowers && kFollowers < kFollowerSlots);
static_assert(PairIndex(25, 25, kNonLetterCode) < kCapitalSmallBase);
static_assert(PairIndex(kCapitalFlag + 25, 25, kNonLetterCode) + 1 < kPairSlots);
static_assert(PairIndex(kCapitalFlag + 25, kCapitalFlag + 25, kNonLetterCode) <
              PairIndex(kCapitalFlag + 25, 25, 0) + kFollowerSlots);

}  // namespace torvane::search
