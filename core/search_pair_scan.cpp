#include "core/search_pair_scan.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace torvane::search {
namespace {

constexpr std::align_val_t kCacheLine{64};

}  // namespace

PairScan::VectorLists::VectorLists(std::size_t room)
    : plainSlots(std::make_unique_for_overwrite<std::uint16_t[]>(room)),
      flaggableSlots(std::make_unique_for_overwrite<std::uint16_t[]>(room)),
      flaggablePositions(std::make_unique_for_overwrite<std::uint16_t[]>(room)),
      candidates(std::make_unique_for_overwrite<std::uint16_t[]>(room)) {}

PairScan::PairScan(Loops loops, std::size_t mostPositionsAScan)
    : loops_(loops),
      slots_(static_cast<std::uint16_t*>(
          ::operator new(kPairSlots * sizeof(std::uint16_t), kCacheLine))),
      tailHits_(tables_.tails().codes.size(), 0) {
  std::uninitialized_copy(tables_.freshSlots().begin(), tables_.freshSlots().end(), slots_.get());
  assert(mostPositionsAScan <= kMostPositions);
  if (loops_ == Loops::Avx512) lists_.emplace(mostPositionsAScan + kVectorLanes);
}

void PairScan::AlignedDelete::operator()(std::uint16_t* counters) const {
  ::operator delete(counters, kCacheLine);
}

void PairScan::scanPortable(const std::uint8_t* codes, std::size_t count) {
  reserve(count);  // every position, as they are counted one by one
  const LongWordTails& tails = tables_.tails();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = PairIndex(codes[i], codes[i + 1], codes[i + 2]);
    if (slot == kNotCounted) continue;
    const std::uint16_t before = slots_[slot];
    slots_[slot] = static_cast<std::uint16_t>(before + kOneCount);
    if ((before & kStartsLongWord) == 0) continue;
    const std::uint32_t following = FollowingCodes(codes + i);
    const TailGroup group = tables_.tailGroup(slot);
    for (std::uint32_t t = group.first; t < group.first + group.count; ++t) {
      tailHits_[t] += (following & tails.masks[t]) == tails.codes[t];
    }
  }
}

void PairScan::reserve(std::size_t count) {
  if (positionsSinceLastLook_ + count > kMostPositions) moveCountsIntoHits();
  positionsSinceLastLook_ += count;
}

std::uint32_t PairScan::countsOfWholePairs(std::span<const std::uint32_t> firstSlots) const {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops_ == Loops::Avx512) return countsOfWholePairsAvx512(firstSlots);
  }
  return countsOfWholePairsPortable(firstSlots);
}

std::uint32_t PairScan::countsOfWholePairsPortable(
    std::span<const std::uint32_t> firstSlots) const {
  std::uint32_t sum = 0;
  for (const std::uint32_t first : firstSlots) {
    for (std::uint32_t slot = first; slot < first + kFollowers; ++slot) {
      sum += slots_[slot] >> kCountShift;
    }
  }
  return sum % kCountModulus;
}

std::uint32_t PairScan::countsOfSlots(std::span<const std::uint32_t> slots) const {
  std::uint32_t sum = 0;
  for (const std::uint32_t slot : slots) sum += slots_[slot] >> kCountShift;
  return sum % kCountModulus;
}

void PairScan::moveCountsIntoHits() {
  for (int index = 0; index < kAlphabetCount; ++index) {
    const auto alphabet = static_cast<std::size_t>(index);
    const std::uint32_t pairs = countsOfWholePairs(tables_.wholePairs(index));
    const std::uint32_t slots = countsOfSlots(tables_.singleSlots(index));
    hits_[alphabet] += (pairs - wholePairsAtLastLook_[alphabet]) % kCountModulus +
                       (slots - singleSlotsAtLastLook_[alphabet]) % kCountModulus;
    wholePairsAtLastLook_[alphabet] = pairs;
    singleSlotsAtLastLook_[alphabet] = slots;
  }
  const LongWordTails& tails = tables_.tails();
  for (std::size_t t = 0; t < tails.count; ++t) {
    hits_[tails.alphabetIndex[t]] += tailHits_[t];
  }
  std::fill(tailHits_.begin(), tailHits_.end(), 0);
  positionsSinceLastLook_ = 0;
}

std::array<std::int64_t, kAlphabetCount> PairScan::hitsOfEveryAlphabet() {
  moveCountsIntoHits();
  return hits_;
}

}  // namespace torvane::search
