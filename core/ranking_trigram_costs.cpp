#include "core/ranking_trigram_costs.h"

#include "core/vector_paths.h"

namespace torvane::ranking {

using english::kStateCount;

namespace {

constexpr int kLowBits = 31;
constexpr std::int64_t kLowMask = (std::int64_t{1} << kLowBits) - 1;

void AddRowsThatHoldCounts(TrigramCountPart& part) {
  for (int row = 0; row < kRowCount; ++row) {
    const std::int32_t* slots = part.counts.data() + row * kThirdSlots;
    for (int third = 0; third < kStateCount; ++third) {
      if (slots[third] != 0) {
        part.rows.push_back({static_cast<std::uint8_t>(row / kStateCount),
                             static_cast<std::uint8_t>(row % kStateCount)});
        break;
      }
    }
  }
}

std::int64_t PartCost(const TrigramCountPart& part, const StateRenaming& renamed,
                      TrigramCostTable costs) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (HasAvx512Loops()) return PartCostAvx512(part, renamed, costs);
  }
  return PartCostScalar(part, renamed, costs);
}

}  // namespace

TrigramCounts MakeTrigramCounts(std::span<const std::int64_t, english::kTrigramCount> counts) {
  TrigramCounts parts;
  for (int row = 0; row < kRowCount; ++row) {
    for (int third = 0; third < kStateCount; ++third) {
      const std::int64_t count = counts[static_cast<std::size_t>(row * kStateCount + third)];
      const auto slot = static_cast<std::size_t>(row * kThirdSlots + third);
      parts.low.counts[slot] = static_cast<std::int32_t>(count & kLowMask);
      parts.high.counts[slot] = static_cast<std::int32_t>(count >> kLowBits);
    }
  }
  AddRowsThatHoldCounts(parts.low);
  AddRowsThatHoldCounts(parts.high);
  return parts;
}

std::int64_t PartCostScalar(const TrigramCountPart& part, const StateRenaming& renamed,
                            TrigramCostTable costs) {
  std::int64_t total = 0;
  for (const TrigramCountPart::Row row : part.rows) {
    const std::int32_t* counts =
        part.counts.data() + (row.first * kStateCount + row.second) * kThirdSlots;
    const std::int32_t* rowCosts =
        costs.data() + english::TrigramIndex(renamed[row.first], renamed[row.second], 0);
    for (std::size_t third = 0; third < kStateCount; ++third) {
      total += std::int64_t{counts[third]} * rowCosts[renamed[third]];
    }
  }
  return total;
}

std::int64_t TrigramCost(const TrigramCounts& counts, const StateRenaming& renamed,
                         TrigramCostTable costs) {
  std::int64_t total = PartCost(counts.low, renamed, costs);
  if (!counts.high.rows.empty()) {
    total += PartCost(counts.high, renamed, costs) * (std::int64_t{1} << kLowBits);
  }
  return total;
}

}  // namespace torvane::ranking
