#include <array>

#include "core/avx512_x86.h"
#include "core/ranking_trigram_costs.h"

TORVANE_BEGIN_INTRINSICS

namespace torvane::ranking {

using english::kStateCount;

// A row at a time. The row's 27 costs (for the renamed first two states) fill
// two vectors; one two-vector permute per half puts the cost of each renamed
// third beside that third's count, the same index vectors for every row of the
// alphabet. Products are taken 64 bits wide, even and odd lanes apart, so no
// sum can overflow whatever the counts.
TORVANE_AVX512 std::int64_t PartCostAvx512(const TrigramCountPart& part,
                                           const StateRenaming& renamed, TrigramCostTable costs) {
  const __m512i thirdsLow = _mm512_loadu_si512(renamed.data());
  const __m512i thirdsHigh = _mm512_loadu_si512(renamed.data() + 16);
  // The row's costs past the first 16: the 11 that belong to it and no more,
  // so that the last row of the table reads nothing beyond it.
  constexpr __mmask16 kRestOfRow = (1u << (kStateCount - 16)) - 1;
  // Where the costs of a renamed first and of a renamed second state start,
  // so that finding a row's costs takes two loads and an add.
  std::array<std::int32_t, kStateCount> firstStarts{};
  std::array<std::int32_t, kStateCount> secondStarts{};
  for (std::size_t state = 0; state < kStateCount; ++state) {
    firstStarts[state] = english::TrigramIndex(renamed[state], 0, 0);
    secondStarts[state] = english::TrigramIndex(0, renamed[state], 0);
  }
  __m512i sumEven = _mm512_setzero_si512();
  __m512i sumOdd = _mm512_setzero_si512();
  for (const TrigramCountPart::Row row : part.rows) {
    const std::int32_t* rowCosts = costs.data() + firstStarts[row.first] + secondStarts[row.second];
    const __m512i costsFront = _mm512_loadu_si512(rowCosts);
    const __m512i costsBack = _mm512_maskz_loadu_epi32(kRestOfRow, rowCosts + 16);
    const __m512i costLow = _mm512_permutex2var_epi32(costsFront, thirdsLow, costsBack);
    const __m512i costHigh = _mm512_permutex2var_epi32(costsFront, thirdsHigh, costsBack);
    const std::int32_t* counts =
        part.counts.data() + (row.first * kStateCount + row.second) * kThirdSlots;
    const __m512i countLow = _mm512_loadu_si512(counts);
    const __m512i countHigh = _mm512_loadu_si512(counts + 16);
    sumEven = _mm512_add_epi64(sumEven, _mm512_mul_epi32(countLow, costLow));
    sumEven = _mm512_add_epi64(sumEven, _mm512_mul_epi32(countHigh, costHigh));
    sumOdd = _mm512_add_epi64(
        sumOdd, _mm512_mul_epi32(_mm512_srli_epi64(countLow, 32), _mm512_srli_epi64(costLow, 32)));
    sumOdd = _mm512_add_epi64(sumOdd, _mm512_mul_epi32(_mm512_srli_epi64(countHigh, 32),
                                                       _mm512_srli_epi64(costHigh, 32)));
  }
  return _mm512_reduce_add_epi64(_mm512_add_epi64(sumEven, sumOdd));
}

}  // namespace torvane::ranking

TORVANE_END_INTRINSICS
