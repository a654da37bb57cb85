#include "core/alphabet_search.h"

#include "core/passes.h"
#include "core/search_hit_counter.h"

namespace torvane {

// Every alphabet's count comes from one pass over the source; only the accepted
// alphabet's result is ever built.
AlphabetSearchResult SearchAlphabets(std::u16string_view source) {
  const search::AlphabetHits counted = search::CountHitsOfEveryAlphabet(source);
  AlphabetSearchResult result;
  result.needsCount = NeedsCount(counted.resultLength);
  for (int number = 1; number <= kAlphabetCount; ++number) {
    result.matchCount = counted.hits[static_cast<std::size_t>(number - 1)];
    if (result.matchCount > result.needsCount) {
      ForwardPassResult pass = ForwardPass(source, AlphabetByNumber(number));
      result.cipherNumber = number;
      result.positionTotal = pass.positionTotal;
      result.text = std::move(pass.text);
      return result;
    }
  }
  result.cipherNumber = kAlphabetCount + 1;
  result.positionTotal = ForwardPass(source, nullptr).positionTotal;
  return result;
}

}  // namespace torvane
