#include "core/english_letter_model.h"

#include <cmath>

namespace torvane::english {
namespace {

std::int32_t CostOf(double probability) {
  return static_cast<std::int32_t>(std::lround(std::log2(probability) * kCostsPerBit));
}

// Witten-Bell: a context seen `total` times with `kinds` different followers
// keeps total / (total + kinds) of its weight for what it saw, and gives the
// rest to the shorter context's estimate.
double Smoothed(double count, double total, double kinds, double shorter) {
  if (total == 0.0) return shorter;
  return (count + kinds * shorter) / (total + kinds);
}

LetterModel Build() {
  constexpr int n = kStateCount;
  std::array<double, n> single{};
  std::array<double, n * n> pairs{};
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      for (int c = 0; c < n; ++c) {
        const double count = kTrigramCounts[static_cast<std::size_t>(TrigramIndex(a, b, c))];
        pairs[static_cast<std::size_t>(b * n + c)] += count;
        single[static_cast<std::size_t>(c)] += count;
      }
    }
  }
  double total = 0.0;
  for (double count : single) total += count;

  // Add-one for single states, so that no state is impossible.
  std::array<double, n> singleP{};
  for (std::size_t c = 0; c < n; ++c) singleP[c] = (single[c] + 1.0) / (total + n);

  LetterModel model;
  std::array<double, n * n> pairP{};
  for (int b = 0; b < n; ++b) {
    double seen = 0.0;
    double kinds = 0.0;
    for (int c = 0; c < n; ++c) {
      const double count = pairs[static_cast<std::size_t>(b * n + c)];
      seen += count;
      kinds += count > 0.0 ? 1.0 : 0.0;
    }
    for (int c = 0; c < n; ++c) {
      const auto at = static_cast<std::size_t>(b * n + c);
      pairP[at] = Smoothed(pairs[at], seen, kinds, singleP[static_cast<std::size_t>(c)]);
      model.pairCost[at] = CostOf(pairP[at]);
    }
    model.firstCost[static_cast<std::size_t>(b)] = CostOf(singleP[static_cast<std::size_t>(b)]);
  }
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      double seen = 0.0;
      double kinds = 0.0;
      for (int c = 0; c < n; ++c) {
        const double count = kTrigramCounts[static_cast<std::size_t>(TrigramIndex(a, b, c))];
        seen += count;
        kinds += count > 0.0 ? 1.0 : 0.0;
      }
      for (int c = 0; c < n; ++c) {
        const auto at = static_cast<std::size_t>(TrigramIndex(a, b, c));
        model.trigramCost[at] = CostOf(
            Smoothed(kTrigramCounts[at], seen, kinds, pairP[static_cast<std::size_t>(b * n + c)]));
      }
    }
  }
  return model;
}

}  // namespace

const LetterModel& EnglishLetterModel() {
  static const LetterModel model = Build();
  return model;
}

}  // namespace torvane::english
