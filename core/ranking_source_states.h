#pragma once

#include <cstdint>
#include <string_view>

#include "core/ranking_trigram_costs.h"

namespace torvane::ranking {

// What the ranking's score needs of a source, gathered in one pass: its first
// two states and how often each trigram of states occurs. Every alphabet's
// result has the same states with the letters renamed, so these counts, mapped
// through an alphabet, give its result's score without building the result.
struct SourceStates {
  std::int64_t stateCount = 0;
  int first = 0;   // meaningful from one state on
  int second = 0;  // meaningful from two states on
  TrigramCounts trigrams;
};

SourceStates CountSourceStates(std::u16string_view source);

}  // namespace torvane::ranking
