#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/common_words.h"
#include "core/passes.h"

namespace torvane::testing {

// The search as the rule states it, kept obviously right as the oracle for the
// fast one: a forward pass for each alphabet in turn, its common words counted
// one by one, stopping at the first alphabet that passes.
inline AlphabetSearchResult LiteralSearch(std::u16string_view source) {
  AlphabetSearchResult result;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    ForwardPassResult pass = ForwardPass(source, AlphabetByNumber(number));
    result.positionTotal = pass.positionTotal;
    result.matchCount = CountCommonWords(pass.text);
    // The result's length divided by 23, to the nearest whole number.
    result.needsCount =
        static_cast<std::int64_t>(std::nearbyint(static_cast<double>(pass.text.size()) / 23.0));
    if (result.matchCount > result.needsCount) {
      result.cipherNumber = number;
      result.text = std::move(pass.text);
      return result;
    }
  }
  result.cipherNumber = kAlphabetCount + 1;
  return result;
}

// Every alphabet's common-word count, each from its own full result.
inline std::array<std::int64_t, kAlphabetCount> LiteralHitsOfEveryAlphabet(
    std::u16string_view source) {
  std::array<std::int64_t, kAlphabetCount> hits{};
  for (int number = 1; number <= kAlphabetCount; ++number) {
    hits[static_cast<std::size_t>(number - 1)] =
        CountCommonWords(ForwardPass(source, AlphabetByNumber(number)).text);
  }
  return hits;
}

}  // namespace torvane::testing
