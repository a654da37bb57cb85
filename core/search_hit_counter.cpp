#include "core/search_hit_counter.h"

#include <algorithm>
#include <memory>

#include "core/search_letter_codes.h"
#include "core/search_pair_scan.h"

namespace torvane::search {
namespace {

// Small enough that the codes stay in the nearest cache between encoding and
// scanning, and that a call's positions fit the slots' 15-bit counts.
constexpr std::size_t kBlockCharacters = 8192;
static_assert(kLookahead + kBlockCharacters <= PairScan::kMostPositions);

}  // namespace

AlphabetHits CountHitsOfEveryAlphabet(std::u16string_view source, Loops loops) {
  // The scan looks kLookahead codes ahead, so the last few codes of a block wait
  // for the next one, at the front of the buffer.
  const auto codes =
      std::make_unique_for_overwrite<std::uint8_t[]>(kLookahead + kBlockCharacters + kEncodeSlack);
  auto scan = std::make_unique<PairScan>(loops, kLookahead + kBlockCharacters);
  const auto scanCodes = [&](std::size_t count) { scan->scan(codes.get(), count); };

  AlphabetHits result;
  std::size_t held = 0;
  for (std::size_t at = 0; at < source.size(); at += kBlockCharacters) {
    const std::size_t added =
        EncodeLetters(source.substr(at, kBlockCharacters), codes.get() + held, loops);
    result.resultLength += static_cast<std::int64_t>(added);
    held += added;
    if (held > kLookahead) {
      scanCodes(held - kLookahead);
      std::copy_n(codes.get() + (held - kLookahead), kLookahead, codes.get());
      held = kLookahead;
    }
  }
  // The end of the text ends every word, like a character that is not a letter.
  std::fill_n(codes.get() + held, kLookahead, kNonLetterCode);
  scanCodes(held);

  result.hits = scan->hitsOfEveryAlphabet();
  return result;
}

}  // namespace torvane::search
