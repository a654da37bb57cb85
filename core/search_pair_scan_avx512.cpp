#include "core/search_pair_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>

// GCC 12 takes the intrinsics' deliberately undefined pass-through operands for
// uninitialised variables.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace torvane::search {
namespace {

constexpr std::uint32_t kPositionShift = 16;
static_assert(kPairSlots + kScratchSlots <= (1u << kPositionShift));

// The slot base of each pair shape, by (kind of x) * 3 + (kind of y); all ones
// where the shape is not counted.
constexpr std::uint32_t kSkip = ~0u;
alignas(64) constexpr std::array<std::uint32_t, 16> kShapeBase = {
    0,           kSkip,           kSkip,  // x small
    kShapeSlots, 2 * kShapeSlots, kSkip,  // x capital
    kSkip,       kSkip,           kSkip,  // x not a letter
    kSkip,       kSkip,           kSkip, kSkip, kSkip, kSkip, kSkip};

// The codes at `at` to `at` + 15, one to a 32-bit lane.
__attribute__((target("avx512f"))) __m512i LoadCodes(const std::uint8_t* at) {
  return _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)));
}

}  // namespace

// Sixteen positions at a time: their slots are worked out side by side and the
// counted ones packed, with their positions, into a list; the counting itself
// (a table increment) stays scalar.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2"))) void
PairScan::scanAvx512(const std::uint8_t* codes, std::size_t count) {
  reserve(count);
  packedSlots_.resize(count + 16);
  candidates_.resize(count + 16);
  const __m512i shapeBase = _mm512_load_si512(kShapeBase.data());
  const __m512i lanes = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m512i letterBits = _mm512_set1_epi32(31);
  const __m512i noFollower = _mm512_set1_epi32(26);
  const __m512i skip = _mm512_set1_epi32(static_cast<int>(kSkip));
  std::uint32_t* packed = packedSlots_.data();
  for (std::size_t i = 0; i < count; i += 16) {
    const std::size_t left = count - i;
    const __mmask16 inRange = left >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << left) - 1);
    const __m512i x = LoadCodes(codes + i);
    const __m512i y = LoadCodes(codes + i + 1);
    const __m512i z = LoadCodes(codes + i + 2);
    const __m512i xKind = _mm512_srli_epi32(x, 5);
    const __m512i kinds = _mm512_add_epi32(_mm512_add_epi32(xKind, _mm512_slli_epi32(xKind, 1)),
                                           _mm512_srli_epi32(y, 5));
    const __m512i base = _mm512_permutexvar_epi32(kinds, shapeBase);
    const __mmask16 counted = inRange & _mm512_cmpneq_epi32_mask(base, skip);
    const __m512i first =
        _mm512_mullo_epi32(_mm512_and_si512(x, letterBits), _mm512_set1_epi32(26 * kFollowerSlots));
    const __m512i second =
        _mm512_mullo_epi32(_mm512_and_si512(y, letterBits), _mm512_set1_epi32(kFollowerSlots));
    const __m512i slot = _mm512_add_epi32(
        _mm512_add_epi32(base, first), _mm512_add_epi32(second, _mm512_min_epu32(z, noFollower)));
    const __m512i position = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(i)), lanes);
    const __m512i entry = _mm512_or_si512(slot, _mm512_slli_epi32(position, kPositionShift));
    _mm512_storeu_si512(packed, _mm512_maskz_compress_epi32(counted, entry));
    packed += _mm_popcnt_u32(counted);
  }
  // The slots that may start a long word are noted without a branch, and their
  // positions checked afterwards, so that the counting loop never mispredicts.
  std::uint32_t* candidate = candidates_.data();
  for (const std::uint32_t* at = packedSlots_.data(); at != packed; ++at) {
    const std::uint32_t slot = *at & ((1u << kPositionShift) - 1);
    ++slots_[slot];
    *candidate = *at;
    candidate += tables_.startsLongWord(slot);
  }
  for (const std::uint32_t* at = candidates_.data(); at != candidate; ++at) {
    countLongWordsAt(codes + (*at >> kPositionShift), *at & ((1u << kPositionShift) - 1));
  }
}

}  // namespace torvane::search

#pragma GCC diagnostic pop

#else

namespace torvane::search {

void PairScan::scanAvx512(const std::uint8_t* codes, std::size_t count) {
  scanScalar(codes, count);
}

}  // namespace torvane::search

#endif
