#include "core/substitution_solver_model.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/english_ngrams.h"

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

// The conditional costs of every order from the sparse counts of the longest
// n-grams (`rows`, by index), with Witten-Bell smoothing: a context seen
// `total` times with `kinds` different followers keeps total / (total + kinds)
// of its weight for what it saw and gives the rest to the shorter context's
// estimate. Single states get add-one. The longest order goes straight to
// costs: most of its contexts were never seen and take the shorter context's
// costs as they are.
NgramModel Build(std::span<const english::NgramCount> rows, int order, int stateCount) {
  const auto n = static_cast<std::size_t>(stateCount);
  const auto top = static_cast<std::size_t>(order);
  // Counts of each order k below the longest, at the index of k states: the
  // longer ones summed over their first state.
  std::vector<std::vector<double>> byOrder(top);
  byOrder[top - 1].resize(Power(stateCount, order - 1));
  for (const english::NgramCount& row : rows) {
    byOrder[top - 1][row.index % byOrder[top - 1].size()] += row.count;
  }
  for (std::size_t k = top - 2; k >= 1; --k) {
    const std::vector<double>& longer = byOrder[k + 1];
    std::vector<double> mine(Power(stateCount, static_cast<int>(k)));
    for (std::size_t i = 0; i < longer.size(); ++i) mine[i % mine.size()] += longer[i];
    byOrder[k] = std::move(mine);
  }

  std::vector<std::vector<double>> probability(top);
  {
    const std::vector<double>& single = byOrder[1];
    double total = 0.0;
    for (double count : single) total += count;
    std::vector<double> p(n);
    for (std::size_t c = 0; c < n; ++c) p[c] = (single[c] + 1.0) / (total + static_cast<double>(n));
    probability[1] = std::move(p);
  }
  for (std::size_t k = 2; k < top; ++k) {
    const std::vector<double>& mine = byOrder[k];
    const std::vector<double>& shorter = probability[k - 1];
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
    probability[k] = std::move(p);
  }

  NgramModel model;
  model.order = order;
  model.stateCount = stateCount;
  model.shorter.resize(top);
  for (std::size_t k = 1; k < top; ++k) {
    const std::vector<double>& p = probability[k];
    std::vector<std::int32_t> costs(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) costs[i] = CostOf(p[i]);
    model.shorter[k] = std::move(costs);
  }

  // The longest order: every context first as unseen, then the seen ones.
  const std::vector<double>& shorter = probability[top - 1];
  const auto shortCost = [](double probability) {
    return static_cast<std::int16_t>(std::max<std::int32_t>(kLowestCost, CostOf(probability)));
  };
  const std::size_t contexts = Power(stateCount, order - 1);
  const std::size_t shorterContexts = shorter.size() / n;
  model.cost.resize(contexts * n);
  std::vector<std::int16_t> unseen(shorter.size());
  for (std::size_t i = 0; i < unseen.size(); ++i) unseen[i] = shortCost(shorter[i]);
  for (std::size_t context = 0; context < contexts; ++context) {
    std::copy_n(unseen.begin() + static_cast<std::ptrdiff_t>(context % shorterContexts * n), n,
                model.cost.begin() + static_cast<std::ptrdiff_t>(context * n));
  }
  for (std::size_t at = 0; at < rows.size();) {
    const std::size_t context = rows[at].index / n;
    std::size_t end = at;
    double total = 0.0;
    while (end < rows.size() && rows[end].index / n == context) total += rows[end++].count;
    const auto kinds = static_cast<double>(end - at);
    const std::size_t from = context % shorterContexts * n;
    for (std::size_t c = 0; c < n; ++c) {
      model.cost[context * n + c] = shortCost(kinds * shorter[from + c] / (total + kinds));
    }
    for (; at < end; ++at) {
      const std::size_t c = rows[at].index % n;
      model.cost[rows[at].index] =
          shortCost((rows[at].count + kinds * shorter[from + c]) / (total + kinds));
    }
  }
  return model;
}

// The model one order lower, from the (order - 1)-grams that end each n-gram
// of `rows`: all but those that open a paragraph.
NgramModel EndingsModel(std::span<const english::NgramCount> rows, int order, int stateCount) {
  std::vector<std::uint32_t> counts(Power(stateCount, order - 1));
  for (const english::NgramCount& row : rows) counts[row.index % counts.size()] += row.count;
  std::vector<english::NgramCount> endings;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] > 0) endings.push_back({static_cast<std::uint32_t>(i), counts[i]});
  }
  return Build(endings, order - 1, stateCount);
}

}  // namespace

const NgramModel& WordsModel() {
  static const NgramModel model = Build(english::kWordNgrams, english::kWordOrder, 27);
  return model;
}

const NgramModel& WordsQuadgramModel() {
  static const NgramModel model = EndingsModel(english::kWordNgrams, english::kWordOrder, 27);
  return model;
}

const NgramModel& LettersModel() {
  static const NgramModel model = Build(english::kLetterNgrams, english::kLetterOrder, 26);
  return model;
}

const NgramModel& LettersQuadgramModel() {
  static const NgramModel model = EndingsModel(english::kLetterNgrams, english::kLetterOrder, 26);
  return model;
}

}  // namespace torvane::solver
