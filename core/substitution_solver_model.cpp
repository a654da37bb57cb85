#include "core/substitution_solver_model.h"

#include <cmath>

#include "core/english_quadgrams.h"

namespace torvane::solver {
namespace {

std::int32_t CostOf(double probability) {
  return static_cast<std::int32_t>(std::lround(std::log2(probability) * kCostsPerBit));
}

std::size_t Power(int base, int exponent) {
  std::size_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= static_cast<std::size_t>(base);
  return power;
}

// The conditional costs of every order from counts of the longest n-grams, with
// Witten-Bell smoothing: a context seen `total` times with `kinds` different
// followers keeps total / (total + kinds) of its weight for what it saw and gives
// the rest to the shorter context's estimate. Single states get add-one.
NgramModel Build(std::vector<double> counts, int order, int stateCount) {
  const auto n = static_cast<std::size_t>(stateCount);
  // counts of each order k, at the index of k states: the longest ones summed
  // over their first state.
  std::vector<std::vector<double>> byOrder(static_cast<std::size_t>(order) + 1);
  byOrder[static_cast<std::size_t>(order)] = std::move(counts);
  for (int k = order - 1; k >= 1; --k) {
    const std::vector<double>& longer = byOrder[static_cast<std::size_t>(k) + 1];
    std::vector<double> mine(Power(stateCount, k));
    for (std::size_t i = 0; i < longer.size(); ++i) mine[i % mine.size()] += longer[i];
    byOrder[static_cast<std::size_t>(k)] = std::move(mine);
  }

  std::vector<std::vector<double>> probability(static_cast<std::size_t>(order) + 1);
  {
    const std::vector<double>& single = byOrder[1];
    double total = 0.0;
    for (double count : single) total += count;
    std::vector<double> p(n);
    for (std::size_t c = 0; c < n; ++c) p[c] = (single[c] + 1.0) / (total + static_cast<double>(n));
    probability[1] = std::move(p);
  }
  for (int k = 2; k <= order; ++k) {
    const std::vector<double>& mine = byOrder[static_cast<std::size_t>(k)];
    const std::vector<double>& shorter = probability[static_cast<std::size_t>(k) - 1];
    std::vector<double> p(mine.size());
    for (std::size_t context = 0; context < mine.size() / n; ++context) {
      double total = 0.0;
      double kinds = 0.0;
      for (std::size_t c = 0; c < n; ++c) {
        total += mine[context * n + c];
        kinds += mine[context * n + c] > 0.0 ? 1.0 : 0.0;
      }
      // The shorter context drops the first state of this one.
      const std::size_t shorterContext = context % (shorter.size() / n);
      for (std::size_t c = 0; c < n; ++c) {
        const double backOff = shorter[shorterContext * n + c];
        p[context * n + c] =
            total == 0.0 ? backOff : (mine[context * n + c] + kinds * backOff) / (total + kinds);
      }
    }
    probability[static_cast<std::size_t>(k)] = std::move(p);
  }

  NgramModel model;
  model.order = order;
  model.stateCount = stateCount;
  model.shorter.resize(static_cast<std::size_t>(order));
  for (int k = 1; k <= order; ++k) {
    const std::vector<double>& p = probability[static_cast<std::size_t>(k)];
    std::vector<std::int32_t> costs(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) costs[i] = CostOf(p[i]);
    if (k == order) {
      model.cost = std::move(costs);
    } else {
      model.shorter[static_cast<std::size_t>(k)] = std::move(costs);
    }
  }
  return model;
}

template <std::size_t kCount>
std::vector<double> Dense(const std::array<english::QuadgramCount, kCount>& counts, int states) {
  std::vector<double> dense(Power(states, 4));
  for (const english::QuadgramCount& row : counts) dense[row.index] = row.count;
  return dense;
}

}  // namespace

const NgramModel& WordsModel() {
  static const NgramModel model = Build(Dense(english::kWordQuadgrams, 27), 4, 27);
  return model;
}

const NgramModel& LettersModel() {
  static const NgramModel model = Build(Dense(english::kLetterQuadgrams, 26), 4, 26);
  return model;
}

}  // namespace torvane::solver
