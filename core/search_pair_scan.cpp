#include "core/search_pair_scan.h"

namespace torvane::search {

void PairScan::scanScalar(const std::uint8_t* codes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t slot = PairIndex(codes[i], codes[i + 1], codes[i + 2]);
    if (slot == kNotCounted) slot += static_cast<std::uint32_t>(i % kScratchSlots);
    ++slots_[slot];
    if (tables_.startsLongWord(slot)) countLongWordsAt(codes + i, slot);
  }
}

}  // namespace torvane::search
