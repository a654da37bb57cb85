#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

// Where the search over alphabets 1 to 70 stopped, with the figures of the
// alphabet it tried last.
struct AlphabetSearchResult {
  std::int32_t cipherNumber = 0;   // the accepted alphabet, or 71 when none passed
  std::int64_t matchCount = 0;     // common-word hits of the last alphabet tried
  std::int64_t needsCount = 0;     // an alphabet passes with more hits than this
  std::int64_t positionTotal = 0;  // the forward pass's position total over the source
  std::u16string text;             // the accepted alphabet's result; empty when none passed
};

// The result length divided by 23, to the nearest whole number (23 is odd, so
// there is never a tie).
constexpr std::int64_t NeedsCount(std::int64_t resultLength) {
  return (resultLength + 11) / 23;
}

// Tries alphabets 1 to 70 in order on `source` and stops at the first whose
// forward-pass result holds more common words than NeedsCount of its length.
AlphabetSearchResult SearchAlphabets(std::u16string_view source);

}  // namespace torvane
