#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <stop_token>
#include <vector>

#include "core/substitution_solver_model.h"
#include "core/substitution_solver_text.h"

namespace torvane::solver {

// A whole key as the search holds it: for each cipher letter its plain letter,
// one-to-one over the 26.
using Permutation = std::array<std::uint8_t, 26>;

struct Climbed {
  Permutation key{};
  std::int64_t cost = 0;  // the model's log2 probability, thousandths of a bit
};

// Hill climbing over swaps of two cipher letters' plain letters, on one text
// and model; the letters marked fixed never move.
class Climber {
 public:
  Climber(const SolverText& text, const NgramModel& model, std::array<bool, 26> fixed);

  std::int64_t Cost(const Permutation& key) const;
  // Climbs from `start` until no swap gains; returns early when stopped.
  Climbed Climb(const Permutation& start, const std::stop_token& stop) const;
  // A random key that keeps the fixed letters of `fixedKey`.
  Permutation RandomStart(const Permutation& fixedKey, std::mt19937_64& random) const;
  // `key` with `swaps` random swaps of free letters.
  Permutation Shaken(Permutation key, int swaps, std::mt19937_64& random) const;

 private:
  const SolverText& text_;
  const NgramModel& model_;
  std::array<bool, 26> fixed_;
  // The cipher letters a swap may move: free, and at least one of a pair in the text.
  std::vector<std::uint8_t> movable_;
};

}  // namespace torvane::solver
