#include "core/ranking_trigram_costs.h"

namespace torvane::ranking {

using english::kStateCount;

namespace {

constexpr int kLowBits = 31;
constexpr std::int64_t kLowMask = (std::int64_t{1} << kLowBits) - 1;

// Where the trigrams average fewer thirds a row than this, the sparse loop,
// which pays per trigram, beats the dense one, which pays per row (measured
// with bench/ranking_bench on short texts). Only the AVX-512 loops have a
// dense form.
constexpr std::size_t kThirdsPerRowForDense = 4;

bool DenseRowsPay(const TrigramCountPart& part) {
  return part.thirds.size() >= kThirdsPerRowForDense * part.rows.size();
}

// The part of the counts that `countOf` gives, each from 0 to 2^31 - 1.
template <typename CountOf>
TrigramCountPart MakePart(CountOf countOf) {
  TrigramCountPart part;
  for (int first = 0; first < kStateCount; ++first) {
    for (int second = 0; second < kStateCount; ++second) {
      const int row = first * kStateCount + second;
      const std::size_t rowStart = part.thirds.size();
      for (int third = 0; third < kStateCount; ++third) {
        const std::int32_t count = countOf(first, second, third);
        if (count == 0) continue;
        if (part.counts.empty()) part.counts.assign(kRowCount * kThirdSlots, 0);
        part.counts[static_cast<std::size_t>(row * kThirdSlots + third)] = count;
        part.thirds.push_back(static_cast<std::uint8_t>(third));
        part.thirdCounts.push_back(count);
      }
      if (part.thirds.size() > rowStart) {
        part.rows.push_back({static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second),
                             static_cast<std::uint16_t>(part.thirds.size())});
      }
    }
  }
  return part;
}

std::int64_t PartCost(const TrigramCountPart& part, const StateRenaming& renamed,
                      TrigramCostTable costs, Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512 && DenseRowsPay(part)) return PartCostAvx512(part, renamed, costs);
  }
  return PartCostPortable(part, renamed, costs);
}

}  // namespace

TrigramCounts MakeTrigramCounts(std::span<const std::int64_t> counts, int radix) {
  const auto countAt = [&](int first, int second, int third) {
    return counts[static_cast<std::size_t>((first * radix + second) * radix + third)];
  };
  bool anyHigh = false;
  TrigramCounts parts;
  parts.low = MakePart([&](int first, int second, int third) {
    const std::int64_t count = countAt(first, second, third);
    anyHigh = anyHigh || count > kLowMask;
    return static_cast<std::int32_t>(count & kLowMask);
  });
  if (anyHigh) {
    parts.high = MakePart([&](int first, int second, int third) {
      return static_cast<std::int32_t>(countAt(first, second, third) >> kLowBits);
    });
  }
  return parts;
}

std::int64_t PartCostPortable(const TrigramCountPart& part, const StateRenaming& renamed,
                              TrigramCostTable costs) {
  std::int64_t total = 0;
  std::size_t at = 0;
  for (const TrigramCountPart::Row row : part.rows) {
    const std::int32_t* rowCosts =
        costs.data() + english::TrigramIndex(renamed[row.first], renamed[row.second], 0);
    for (; at < row.end; ++at) {
      total += std::int64_t{part.thirdCounts[at]} * rowCosts[renamed[part.thirds[at]]];
    }
  }
  return total;
}

std::int64_t TrigramCost(const TrigramCounts& counts, const StateRenaming& renamed,
                         TrigramCostTable costs, Loops loops) {
  std::int64_t total = PartCost(counts.low, renamed, costs, loops);
  if (!counts.high.rows.empty()) {
    total += PartCost(counts.high, renamed, costs, loops) * (std::int64_t{1} << kLowBits);
  }
  return total;
}

}  // namespace torvane::ranking
