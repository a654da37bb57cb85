#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/character_class.h"
#include "core/english_trigrams.h"

namespace torvane::english {

// Costs are log2 probabilities in thousandths of a bit (0 or less), whole
// numbers so that a sum of them is exact in any order.
inline constexpr double kCostsPerBit = 1000.0;

// A letter model of English over the 27 states: how likely a state is first, after
// one state, and after two, estimated from kTrigramCounts with Witten-Bell
// smoothing (an unseen pair or trigram backs off to the shorter context).
struct LetterModel {
  std::array<std::int32_t, kStateCount> firstCost{};
  // At first * kStateCount + second.
  std::array<std::int32_t, kStateCount * kStateCount> pairCost{};
  // At TrigramIndex(first, second, third).
  std::array<std::int32_t, kTrigramCount> trigramCost{};
};

// The model, built once from the counts.
const LetterModel& EnglishLetterModel();

// The state of a character: 0 to 25 for a letter (case folded), kNotALetter for
// the other characters of the set, kOutsideTheSet for those every pass drops.
inline constexpr int kOutsideTheSet = kStateCount;

constexpr int StateOf(char16_t c) {
  if (IsLetter(c)) return LetterIndex(c);
  return InCharacterSet(c) ? kNotALetter : kOutsideTheSet;
}

}  // namespace torvane::english
