#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace torvane::solver {

// Costs are log2 probabilities in thousandths of a bit (0 or less), whole
// numbers so that a sum of them is exact in any order.
inline constexpr double kCostsPerBit = 1000.0;
inline constexpr std::int16_t kLowestCost = -32000;

// A letter n-gram model of English for the solver: the cost of a state after the
// `order - 1` states before it. The states are the letters 0 to 25 and, where
// spaces divide words, one more for the gap between two words.
struct NgramModel {
  int order = 0;
  int stateCount = 0;
  // At the index of `order` states, the first most significant. Two bytes a
  // cost keep the 14 million 5-grams of 27 states to 29 MB; the rarest go no
  // lower than kLowestCost.
  std::vector<std::int16_t> cost;
  // shorter[k] holds the costs given k - 1 states before (k = 1 to order - 1),
  // for the start of a text and around letters the key leaves unknown.
  std::vector<std::vector<std::int32_t>> shorter;

  std::size_t Index(const std::uint8_t* states, int count) const {
    std::size_t index = 0;
    for (int i = 0; i < count; ++i) {
      index = index * static_cast<std::size_t>(stateCount) + states[i];
    }
    return index;
  }
};

// The model of text whose spaces divide words (27 states) and of letters alone
// (26 states), each built once when first used.
const NgramModel& WordsModel();
const NgramModel& LettersModel();
// The quadgrams of WordsModel's and LettersModel's counts alone, tables small
// enough to stay in the processor's cache.
const NgramModel& WordsQuadgramModel();
const NgramModel& LettersQuadgramModel();

}  // namespace torvane::solver
