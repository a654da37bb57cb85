#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/search_letter_codes.h"

// Every common word starts with a letter pair of one of three shapes (small
// small, capital small, capital capital) and has only small letters after it.
// The search counts each pair of those shapes once, keyed by its two letters and
// by the small letter that follows it (or "none"), so one table of counts answers
// every two- and three-letter word under every alphabet, and gives the
// candidates for the longer ones.
namespace torvane::search {

enum class PairShape : std::uint8_t { SmallSmall, CapitalSmall, CapitalCapital, Other };

inline constexpr std::uint32_t kFollowerSlots = 27;  // a small letter, or anything else
inline constexpr std::uint32_t kShapeSlots = 26 * 26 * kFollowerSlots;
inline constexpr std::uint32_t kPairSlots = 3 * kShapeSlots;
inline constexpr std::uint32_t kNotCounted = kPairSlots;  // a position that starts no such pair

// The longest common word is six letters: a position needs five codes after it.
inline constexpr std::size_t kLookahead = 5;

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
  const PairShape shape = ShapeOf(x, y);
  if (shape == PairShape::Other) return kNotCounted;
  return static_cast<std::uint32_t>(shape) * kShapeSlots +
         static_cast<std::uint32_t>(x & 31) * 26 * kFollowerSlots +
         static_cast<std::uint32_t>(y & 31) * kFollowerSlots + FollowerSlot(z);
}

static_assert(PairIndex(25, 25, 64) + 1 == kShapeSlots);
static_assert(PairIndex(kCapitalFlag + 25, kCapitalFlag + 25, kNotALetter) + 1 == kPairSlots);

}  // namespace torvane::search
