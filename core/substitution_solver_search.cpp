#include "core/substitution_solver_search.h"

#include <algorithm>
#include <utility>

namespace torvane::solver {

Climber::Climber(const SolverText& text, const NgramModel& model, std::array<bool, 26> fixed)
    : text_(text), model_(model), fixed_(fixed) {
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (!fixed_[c]) movable_.push_back(c);
  }
}

std::int64_t Climber::Cost(const Permutation& key) const {
  const std::vector<std::uint8_t>& states = text_.states;
  const int order = model_.order;
  const auto n = static_cast<std::size_t>(model_.stateCount);
  std::int64_t total = 0;
  std::size_t index = 0;
  const std::size_t wrap = model_.cost.size() / n;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::uint8_t s = states[i];
    const std::uint8_t plain = s == kGap ? kGap : key[s];
    index = (index % wrap) * n + plain;
    if (i + 1 >= static_cast<std::size_t>(order)) {
      total += model_.cost[index];
    } else {
      total += model_.shorter[i + 1][index];
    }
  }
  return total;
}

Climbed Climber::Climb(const Permutation& start, const std::stop_token& stop) const {
  Climbed best{start, Cost(start)};
  bool improved = true;
  while (improved && !stop.stop_requested()) {
    improved = false;
    for (std::size_t a = 0; a < movable_.size(); ++a) {
      const std::uint8_t x = movable_[a];
      for (std::size_t b = a + 1; b < movable_.size(); ++b) {
        const std::uint8_t y = movable_[b];
        if (text_.letterCounts[x] == 0 && text_.letterCounts[y] == 0) continue;
        std::swap(best.key[x], best.key[y]);
        const std::int64_t cost = Cost(best.key);
        if (cost > best.cost) {
          best.cost = cost;
          improved = true;
        } else {
          std::swap(best.key[x], best.key[y]);
        }
      }
    }
  }
  return best;
}

Permutation Climber::RandomStart(const Permutation& fixedKey, std::mt19937_64& random) const {
  Permutation key = fixedKey;
  std::vector<std::uint8_t> free;
  std::array<bool, 26> taken{};
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (fixed_[c]) taken[fixedKey[c]] = true;
  }
  for (std::uint8_t p = 0; p < 26; ++p) {
    if (!taken[p]) free.push_back(p);
  }
  std::shuffle(free.begin(), free.end(), random);
  std::size_t next = 0;
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (!fixed_[c]) key[c] = free[next++];
  }
  return key;
}

Permutation Climber::Shaken(Permutation key, int swaps, std::mt19937_64& random) const {
  if (movable_.size() < 2) return key;
  for (int i = 0; i < swaps; ++i) {
    const std::uint8_t x = movable_[random() % movable_.size()];
    const std::uint8_t y = movable_[random() % movable_.size()];
    std::swap(key[x], key[y]);
  }
  return key;
}

}  // namespace torvane::solver
