#include "core/avx512_x86.h"
#include "core/ranking_state_slots.h"
#include "core/search_letter_codes.h"

TORVANE_BEGIN_INTRINSICS

namespace torvane::ranking {

namespace {

__mmask64 FirstOf64(std::size_t count) {
  return count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
}

}  // namespace

// Two passes, each with masked loads and stores so that nothing past the
// codes is read or written: 64 codes become states (a letter's code keeps its
// low five bits, the code for "not a letter" becomes that state), then 32
// slots at a time from three overlapping loads of the states, widened to 16
// bits.
TORVANE_AVX512 void StateSlotsAvx512(const std::uint8_t* codes, std::size_t count,
                                     std::uint8_t* states, std::uint16_t* slots) {
  const __m512i nonLetterCode = _mm512_set1_epi8(static_cast<char>(search::kNonLetterCode));
  const __m512i nonLetterState = _mm512_set1_epi8(static_cast<char>(english::kNotALetter));
  const __m512i letterBits = _mm512_set1_epi8(31);
  for (std::size_t at = 0; at < count; at += 64) {
    const __mmask64 present = FirstOf64(count - at);
    const __m512i code = _mm512_maskz_loadu_epi8(present, codes + at);
    const __m512i state =
        _mm512_mask_blend_epi8(_mm512_cmpeq_epi8_mask(code, nonLetterCode),
                               _mm512_and_si512(code, letterBits), nonLetterState);
    _mm512_mask_storeu_epi8(states + at + 2, present, state);
  }
  const __m512i radix = _mm512_set1_epi16(kSlotRadix);
  for (std::size_t at = 0; at < count; at += 32) {
    const auto present = static_cast<__mmask32>(FirstOf64(count - at));
    const __m512i first = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(present, states + at));
    const __m512i second = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(present, states + at + 1));
    const __m512i third = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(present, states + at + 2));
    const __m512i slot = _mm512_add_epi16(
        _mm512_mullo_epi16(_mm512_add_epi16(_mm512_mullo_epi16(first, radix), second), radix),
        third);
    _mm512_mask_storeu_epi16(slots + at, present, slot);
  }
}

}  // namespace torvane::ranking

TORVANE_END_INTRINSICS
