#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/english_trigrams.h"
#include "core/vector_paths.h"

// The part of the ranking that runs once per alphabet: the summed cost of a
// source's trigrams of states, each renamed by the alphabet. Costs are whole
// numbers, so every loop here gives exactly the sum that the direct
// computation gives, in whatever order it adds.
namespace torvane::ranking {

// A trigram's first two states make its row; its third state picks one of the
// row's slots, padded from 27 to 32 so that a row is two vectors of 16.
inline constexpr int kRowCount = english::kStateCount * english::kStateCount;
inline constexpr int kThirdSlots = 32;

// Counts below 2^31, in two forms: dense, for the AVX-512 loop, which takes a
// whole row at a time, and sparse, for the portable loop, which skips the
// trigrams that do not occur.
struct TrigramCountPart {
  // At row * kThirdSlots + third, row being first * kStateCount + second; the
  // padding slots hold 0. Empty when no row holds a count.
  std::vector<std::int32_t> counts;
  // The rows that hold a count, ascending, as their first two states; a row's
  // thirds and their counts run up to `end` in `thirds` and `thirdCounts`.
  struct Row {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint16_t end = 0;
  };
  std::vector<Row> rows;
  std::vector<std::uint8_t> thirds;
  std::vector<std::int32_t> thirdCounts;
};

// A source's trigram counts: each count is low + high * 2^31, so that the
// loops multiply 32-bit counts however long the text. `high` holds no row
// below 2^31 states, which is every text that fits a text box in practice.
struct TrigramCounts {
  TrigramCountPart low;
  TrigramCountPart high;
};

// `counts` at (first * radix + second) * radix + third for the states from 0
// to 26 (a radix above 27 leaves room for the counter's own values); each
// count from 0 to 2^62.
TrigramCounts MakeTrigramCounts(std::span<const std::int64_t> counts, int radix);

// The state each state becomes: 0 to 26 at 0 to 26, and 0 in the padding.
using StateRenaming = std::array<std::int32_t, kThirdSlots>;
using TrigramCostTable = std::span<const std::int32_t, english::kTrigramCount>;

// The sum over every trigram (a, b, c) of count(a, b, c) times
// costs[TrigramIndex(renamed[a], renamed[b], renamed[c])].
// With Loops::Avx512 a part's sum is taken row by row over the dense counts
// where its rows are full enough for that to pay (a choice by the counts'
// shape), and over the sparse counts otherwise.
std::int64_t TrigramCost(const TrigramCounts& counts, const StateRenaming& renamed,
                         TrigramCostTable costs, Loops loops = FastestLoops());

// The same sum over one part's counts.
std::int64_t PartCostPortable(const TrigramCountPart& part, const StateRenaming& renamed,
                              TrigramCostTable costs);
// Built for x86-64 alone (ranking_trigram_costs_avx512.cpp).
std::int64_t PartCostAvx512(const TrigramCountPart& part, const StateRenaming& renamed,
                            TrigramCostTable costs);

}  // namespace torvane::ranking
