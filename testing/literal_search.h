#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/common_words.h"
#include "core/passes.h"
#include "core/substitution_kernel.h"

namespace torvane::testing {

// The forward pass as a plain loop: the portable kernel, one character at a
// time, so that the oracle (and the benchmark's baseline) owes nothing to the
// vector kernels.
inline ForwardPassResult PortableForwardPass(std::u16string_view source,
                                             const CipherAlphabet& alphabet) {
  ForwardPassResult pass;
  pass.text.resize(source.size() + kernel::kOutputSlack);
  pass.text.resize(kernel::SubstitutePortable(source, alphabet.forwardTable(), pass.text.data()));
  pass.positionTotal = kernel::PositionTotalPortable(source);
  return pass;
}

// The search written plainly, kept obviously right as the oracle for the fast
// one: a forward pass for each alphabet in turn, its common words counted one
// by one with find, stopping at the first alphabet whose result holds more hits
// than its length divided by 23, rounded to the nearest whole number.
inline AlphabetSearchResult LiteralSearch(std::u16string_view source) {
  AlphabetSearchResult result;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    ForwardPassResult pass = PortableForwardPass(source, *AlphabetByNumber(number));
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
        CountCommonWords(PortableForwardPass(source, *AlphabetByNumber(number)).text);
  }
  return hits;
}

}  // namespace torvane::testing
