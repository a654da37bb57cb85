#include "core/search_pair_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>

// GCC 12 takes the intrinsics' deliberately undefined pass-through operands for
// uninitialised variables.
#pragma GCC diagnostic push
#if !defined(__clang__)  // clang has no such warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#pragma GCC diagnostic ignored "-Wuninitialized"

#define TORVANE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2,popcnt")))

namespace torvane::search {
namespace {

// Every slot and every position of one call fits a 16-bit lane.
static_assert(PairScan::kVectorLanes == 32);
static_assert(kPairSlots <= 0x10000 && PairScan::kMostPositions <= 0x10000);
// A pair's counters are one vector, on one cache line.
static_assert(kFollowerSlots * sizeof(std::uint16_t) == sizeof(__m512i));

// By (kind of x) * 3 + (kind of y): the slot of the pair shape's first pair,
// all ones where the shape is not counted.
constexpr std::uint16_t kSkip = 0xFFFF;
constexpr std::uint16_t kSmallSmallKinds = 0;
constexpr std::uint16_t kCapitalCapitalKinds = 4;
alignas(64) constexpr std::array<std::uint16_t, 32> kShapeBase = {
    kSmallSmallBase,
    kSkip,
    kSkip,  // x small
    kCapitalSmallBase,
    kCapitalSmallBase,
    kSkip,  // x capital
    kSkip,
    kSkip,
    kSkip,  // x not a letter
};

// The codes at `at` to `at` + 31, one to a 16-bit lane.
TORVANE_AVX512 __m512i LoadCodes(const std::uint8_t* at) {
  return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

// The kMostTailsAtASlot entries of a tail array from `at`.
TORVANE_AVX512 __m256i LoadTails(const std::uint32_t* at) {
  static_assert(kMostTailsAtASlot == 8);
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

}  // namespace

// Three steps, each without a branch that depends on the text: (1) 32 positions
// at a time, the slots are worked out side by side and the counted ones packed
// into two lists: those whose pair can start no long word, and the others with
// their positions; (2) the slot counts are incremented one by one, and for the
// second list the entries whose counter carries kStartsLongWord are noted; (3)
// at each of those, the letters that follow are compared with all the slot's
// tails at once. Most counted positions go to the first list, whose increments
// are the cheapest the loop can do.
TORVANE_AVX512 void PairScan::scanAvx512(const std::uint8_t* codes, std::size_t count) {
  std::uint16_t* const plainSlots = lists_->plainSlots.get();
  std::uint16_t* const flaggableSlots = lists_->flaggableSlots.get();
  std::uint16_t* const flaggablePositions = lists_->flaggablePositions.get();
  std::uint16_t* const candidates = lists_->candidates.get();

  const __m512i shapeBase = _mm512_load_si512(kShapeBase.data());
  const __m512i firstStep = _mm512_set1_epi16(26 * kFollowerSlots);
  const __m512i capitalCapitalSlot = _mm512_set1_epi16(kCapitalCapitalSlot);
  const __m512i capitalCapitalKinds = _mm512_set1_epi16(kCapitalCapitalKinds);
  const __m512i lanes = _mm512_set_epi16(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                                         16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  const __m512i letterBits = _mm512_set1_epi16(31);
  const __m512i noFollower = _mm512_set1_epi16(26);
  const __m512i skip = _mm512_set1_epi16(static_cast<short>(kSkip));
  const __m512i pairsLow = _mm512_load_si512(tables_.smallPairsStartingWords().data());
  const __m512i pairsHigh = _mm512_load_si512(tables_.smallPairsStartingWords().data() + 32);
  const __m512i longPairsLow = _mm512_load_si512(tables_.smallPairsStartingLongWords().data());
  const __m512i longPairsHigh =
      _mm512_load_si512(tables_.smallPairsStartingLongWords().data() + 32);
  const __m512i lowFourBits = _mm512_set1_epi16(15);
  const __m512i lowBit = _mm512_set1_epi16(1);
  std::size_t plainCount = 0;
  std::size_t flaggableCount = 0;
  for (std::size_t i = 0; i < count; i += 32) {
    const std::size_t left = count - i;
    const __mmask32 inRange = left >= 32 ? ~__mmask32{0} : (__mmask32{1} << left) - 1;
    const __m512i x = LoadCodes(codes + i);
    const __m512i y = LoadCodes(codes + i + 1);
    const __m512i z = LoadCodes(codes + i + 2);
    const __m512i xKind = _mm512_srli_epi16(x, 5);
    const __m512i kinds = _mm512_add_epi16(_mm512_add_epi16(xKind, _mm512_slli_epi16(xKind, 1)),
                                           _mm512_srli_epi16(y, 5));
    const __m512i base = _mm512_permutexvar_epi16(kinds, shapeBase);
    // A small-small pair's bits are looked up as in smallPairsStartingWords():
    // one that starts no word is left out, one that starts no long word goes to
    // the plain list. Pairs of the other counted shapes are all counted, as
    // flaggable.
    const __m512i pairEntry = _mm512_or_si512(_mm512_slli_epi16(_mm512_srli_epi16(y, 4), 5), x);
    const __m512i bitOfY = _mm512_and_si512(y, lowFourBits);
    const __m512i pairBits = _mm512_permutex2var_epi16(pairsLow, pairEntry, pairsHigh);
    const __m512i longPairBits = _mm512_permutex2var_epi16(longPairsLow, pairEntry, longPairsHigh);
    const __mmask32 startsWords =
        _mm512_test_epi16_mask(_mm512_srlv_epi16(pairBits, bitOfY), lowBit);
    const __mmask32 startsLongWords =
        _mm512_test_epi16_mask(_mm512_srlv_epi16(longPairBits, bitOfY), lowBit);
    const __mmask32 smallSmall =
        _mm512_cmpeq_epi16_mask(kinds, _mm512_set1_epi16(kSmallSmallKinds));
    const __mmask32 counted = inRange & _mm512_cmpneq_epi16_mask(base, skip) &
                              (startsWords | static_cast<__mmask32>(~smallSmall));
    const __mmask32 flaggable = counted & (startsLongWords | static_cast<__mmask32>(~smallSmall));
    const __mmask32 plain = counted & static_cast<__mmask32>(~flaggable);
    // As PairIndex: base + (first * 26 + second) * kFollowerSlots + follower.
    const __m512i first = _mm512_mullo_epi16(_mm512_and_si512(x, letterBits), firstStep);
    const __m512i second = _mm512_slli_epi16(_mm512_and_si512(y, letterBits), 5);
    static_assert(kFollowerSlots == 1u << 5);
    const __m512i follower = _mm512_mask_mov_epi16(
        _mm512_min_epu16(z, noFollower), _mm512_cmpeq_epi16_mask(kinds, capitalCapitalKinds),
        capitalCapitalSlot);
    const __m512i slot =
        _mm512_add_epi16(_mm512_add_epi16(base, first), _mm512_add_epi16(second, follower));
    const __m512i position = _mm512_add_epi16(_mm512_set1_epi16(static_cast<short>(i)), lanes);
    _mm512_storeu_si512(plainSlots + plainCount, _mm512_maskz_compress_epi16(plain, slot));
    _mm512_storeu_si512(flaggableSlots + flaggableCount,
                        _mm512_maskz_compress_epi16(flaggable, slot));
    _mm512_storeu_si512(flaggablePositions + flaggableCount,
                        _mm512_maskz_compress_epi16(flaggable, position));
    plainCount += static_cast<std::size_t>(_mm_popcnt_u32(plain));
    flaggableCount += static_cast<std::size_t>(_mm_popcnt_u32(flaggable));
  }

  // Only the increments to come can wrap a counter around.
  reserve(plainCount + flaggableCount);
  std::uint16_t* const slots = slots_.get();
#pragma GCC unroll 4
  for (std::size_t k = 0; k < plainCount; ++k) {
    slots[plainSlots[k]] = static_cast<std::uint16_t>(slots[plainSlots[k]] + kOneCount);
  }
  std::size_t candidateCount = 0;
#pragma GCC unroll 4
  for (std::size_t k = 0; k < flaggableCount; ++k) {
    const std::uint16_t before = slots[flaggableSlots[k]];
    slots[flaggableSlots[k]] = static_cast<std::uint16_t>(before + kOneCount);
    candidates[candidateCount] = static_cast<std::uint16_t>(k);
    candidateCount += before & kStartsLongWord;
  }

  const LongWordTails& tails = tables_.tails();
  const __m256i one = _mm256_set1_epi32(1);
  for (std::size_t c = 0; c < candidateCount; ++c) {
    const std::uint16_t k = candidates[c];
    const TailGroup group = tables_.tailGroup(flaggableSlots[k]);
    const __m256i following =
        _mm256_set1_epi32(static_cast<int>(FollowingCodes(codes + flaggablePositions[k])));
    const __m256i masks = LoadTails(tails.masks.data() + group.first);
    const __m256i wanted = LoadTails(tails.codes.data() + group.first);
    const __mmask8 inGroup = static_cast<__mmask8>((1u << group.count) - 1);
    const __mmask8 matched =
        _mm256_mask_cmpeq_epi32_mask(inGroup, _mm256_and_si256(following, masks), wanted);
    std::uint32_t* const hits = tailHits_.data() + group.first;
    const __m256i before = LoadTails(hits);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(hits),
                        _mm256_mask_add_epi32(before, matched, before, one));
  }
}

// The lanes add up modulo 2^16, which keeps the sum right modulo kCountModulus.
TORVANE_AVX512 std::uint32_t PairScan::countsOfWholePairsAvx512(
    std::span<const std::uint32_t> firstSlots) const {
  static_assert(0x10000 % kCountModulus == 0);
  constexpr __mmask32 kFollowerLanes = (__mmask32{1} << kFollowers) - 1;
  __m512i sums = _mm512_setzero_si512();
  for (const std::uint32_t first : firstSlots) {
    const __m512i counters = _mm512_maskz_loadu_epi16(kFollowerLanes, slots_.get() + first);
    sums = _mm512_add_epi16(sums, _mm512_srli_epi16(counters, kCountShift));
  }
  const __m512i wide = _mm512_add_epi32(_mm512_cvtepu16_epi32(_mm512_castsi512_si256(sums)),
                                        _mm512_cvtepu16_epi32(_mm512_extracti64x4_epi64(sums, 1)));
  return static_cast<std::uint32_t>(_mm512_reduce_add_epi32(wide)) % kCountModulus;
}

}  // namespace torvane::search

#pragma GCC diagnostic pop

#else

namespace torvane::search {

void PairScan::scanAvx512(const std::uint8_t* codes, std::size_t count) {
  scanScalar(codes, count);
}

std::uint32_t PairScan::countsOfWholePairsAvx512(std::span<const std::uint32_t> firstSlots) const {
  std::uint32_t sum = 0;
  for (const std::uint32_t first : firstSlots) {
    for (std::uint32_t slot = first; slot < first + kFollowers; ++slot) {
      sum += slots_[slot] >> kCountShift;
    }
  }
  return sum % kCountModulus;
}

}  // namespace torvane::search

#endif
