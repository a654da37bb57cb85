#include "core/search_pair_scan.h"

#include <algorithm>

namespace torvane::search {

void PairScan::scanScalar(const std::uint8_t* codes, std::size_t count) {
  reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t slot = PairIndex(codes[i], codes[i + 1], codes[i + 2]);
    if (slot == kNotCounted) slot += static_cast<std::uint32_t>(i % kScratchSlots);
    ++slots_[slot];
    if (tables_.startsLongWord(slot)) countLongWordsAt(codes + i, slot);
  }
}

void PairScan::reserve(std::size_t count) {
  if (positionsInSlots_ + count > kMostPositions) moveSlotsIntoHits();
  positionsInSlots_ += count;
}

void PairScan::moveSlotsIntoHits() {
  for (int index = 0; index < kAlphabetCount; ++index) {
    std::int64_t sum = 0;
    for (const SlotRange& range : tables_.shortWordSlots(index)) {
      for (std::uint32_t slot = range.first; slot < range.first + range.count; ++slot) {
        sum += slots_[slot];
      }
    }
    hits_[static_cast<std::size_t>(index)] += sum;
  }
  std::fill(slots_.begin(), slots_.end(), std::uint16_t{0});
  positionsInSlots_ = 0;
}

std::array<std::int64_t, kAlphabetCount> PairScan::hitsOfEveryAlphabet() {
  moveSlotsIntoHits();
  return hits_;
}

}  // namespace torvane::search
