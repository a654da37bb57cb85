#include "core/ranking_source_states.h"

#include <algorithm>
#include <vector>

#include "core/ranking_state_slots.h"
#include "core/search_letter_codes.h"

namespace torvane::ranking {
SourceStates CountSourceStates(std::u16string_view source) {
  // A block adds at most one to a slot per character, so its counts fit 16
  // bits, whose table stays in the processor's first-level cache. Within a
  // block, chunk by chunk (small enough that their buffers stay in that cache
  // too): the search's encoder drops the characters outside the set, then
  // StateSlots turns the codes into the slots of their trigrams (with vector
  // instructions where the processor has them), which leaves the counting
  // loop a load and an increment per character.
  constexpr std::size_t kBlock = 0xFFFF;
  constexpr std::size_t kChunk = 1024;
  std::vector<std::int64_t> counts(kSlotCount, 0);
  std::vector<std::uint16_t> blockCounts(kSlotCount, 0);
  std::vector<std::uint8_t> codes(kChunk + search::kEncodeSlack);
  // The chunk's states follow the two states before it.
  std::vector<std::uint8_t> states(kChunk + 2, kNoState);
  std::vector<std::uint16_t> slots(kChunk);
  const Loops loops = FastestLoops();  // one choice for the whole count
  for (std::size_t block = 0; block < source.size(); block += kBlock) {
    const std::size_t blockEnd = std::min(source.size(), block + kBlock);
    for (std::size_t start = block; start < blockEnd; start += kChunk) {
      const std::size_t end = search::EncodeLetters(
          source.substr(start, std::min(kChunk, blockEnd - start)), codes.data(), loops);
      StateSlots(codes.data(), end, states.data(), slots.data(), loops);
      for (std::size_t at = 0; at < end; ++at) ++blockCounts[slots[at]];
      states[0] = states[end];
      states[1] = states[end + 1];
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) counts[slot] += blockCounts[slot];
    std::fill(blockCounts.begin(), blockCounts.end(), 0);
  }

  SourceStates counted;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) counted.stateCount += counts[slot];
  // The text's first two states are the only ones with "no state yet" before
  // them; the trigram counts leave those slots out.
  const auto countAt = [&](int first, int second, int third) {
    return counts[static_cast<std::size_t>((first * kSlotRadix + second) * kSlotRadix + third)];
  };
  for (int state = 0; state < english::kStateCount; ++state) {
    if (countAt(kNoState, kNoState, state) != 0) counted.first = state;
  }
  for (int state = 0; state < english::kStateCount; ++state) {
    if (countAt(kNoState, counted.first, state) != 0) counted.second = state;
  }
  counted.trigrams = MakeTrigramCounts(counts, kSlotRadix);
  return counted;
}

}  // namespace torvane::ranking
