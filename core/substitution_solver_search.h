#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

#include "core/substitution_solver_model.h"
#include "core/substitution_solver_text.h"
#include "core/substitution_solver_words.h"

namespace torvane::solver {

// A whole key as the search holds it: for each cipher letter its plain letter,
// one-to-one over the 26.
using Permutation = std::array<std::uint8_t, 26>;

// Letters the user fixed: their plain letters where `mask` is set.
struct FixedLetters {
  Permutation key{};
  std::array<bool, 26> mask{};
};

struct Climbed {
  Permutation key{};
  std::int64_t cost = 0;  // the model's log2 probability, thousandths of a bit
};

// Hill climbing over swaps of two cipher letters' plain letters, on one text
// and model; the letters marked fixed never move. A swap is scored by the
// n-grams it changes only, which keeps a step cheap for the rare letters.
class Climber {
 public:
  Climber(const SolverText& text, const NgramModel& model, std::array<bool, 26> fixed);

  std::int64_t Cost(const Permutation& key) const;
  // Climbs from `start` until no swap gains; returns early when stopped.
  Climbed Climb(const Permutation& start, const std::stop_token& stop) const;
  // The cost with words: each whole word of the text costs what the word model
  // (by the word before it where that pair was counted) and the n-grams make of
  // it together, so that a key giving real words in a likely order wins over
  // one the n-grams alone like a little better ("the home that" and "the hope
  // that" differ in one letter).
  std::int64_t WordsCost(const Permutation& key, const WordModel& words) const;
  // Climbs on WordsCost from `start` until no swap gains.
  Climbed Polish(const Permutation& start, const WordModel& words,
                 const std::stop_token& stop) const;
  // A random key that keeps the fixed letters of `fixedKey`.
  Permutation RandomStart(const Permutation& fixedKey, std::mt19937_64& random) const;
  // `key` with `swaps` random swaps of free letters, at least one of each pair
  // in the text.
  Permutation Shaken(Permutation key, int swaps, std::mt19937_64& random) const;

 private:
  using FullKey = std::array<std::uint8_t, 27>;  // the gap maps to itself
  std::int32_t CostAt(const FullKey& key, std::size_t end) const;

  const SolverText& text_;
  const NgramModel& model_;
  std::array<bool, 26> fixed_;
  // The free cipher letters in the text, most frequent first, then the free
  // letters not in it (a swap with one of those tries an unused plain letter).
  std::vector<std::uint8_t> present_;
  std::vector<std::uint8_t> absent_;
  // For each cipher letter, the end positions of the n-grams that hold it.
  std::array<std::vector<std::uint32_t>, 26> touched_;
};

}  // namespace torvane::solver
