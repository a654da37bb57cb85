#include "core/avx512_x86.h"
#include "core/search_letter_codes.h"

TORVANE_BEGIN_INTRINSICS

namespace torvane::search {

// 64 characters at a time. A byte permute gathers the characters' low bytes
// into one vector and another maps them through the 128-entry table to their
// codes; the compress keeps the codes of the characters of the set (below 128
// and not kDropped in the table) and squeezes out everything else.
TORVANE_AVX512 std::size_t EncodeLettersAvx512(std::u16string_view input, std::uint8_t* out) {
  const __m512i codesLow = _mm512_loadu_si512(kLetterCodeOfAscii.data());
  const __m512i codesHigh = _mm512_loadu_si512(kLetterCodeOfAscii.data() + 64);
  const __m512i lowBytes = _mm512_set_epi8(
      126, 124, 122, 120, 118, 116, 114, 112, 110, 108, 106, 104, 102, 100, 98, 96, 94, 92, 90, 88,
      86, 84, 82, 80, 78, 76, 74, 72, 70, 68, 66, 64, 62, 60, 58, 56, 54, 52, 50, 48, 46, 44, 42,
      40, 38, 36, 34, 32, 30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0);
  const __m512i ascii = _mm512_set1_epi16(128);
  const __m512i dropped = _mm512_set1_epi8(static_cast<char>(kDropped));
  std::uint8_t* const start = out;
  for (std::size_t at = 0; at < input.size(); at += 64) {
    const std::size_t left = input.size() - at;
    const __mmask64 present = left >= 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
    const __m512i front =
        _mm512_maskz_loadu_epi16(static_cast<__mmask32>(present), input.data() + at);
    const __m512i back =
        _mm512_maskz_loadu_epi16(static_cast<__mmask32>(present >> 32), input.data() + at + 32);
    const __mmask64 belowAscii = __mmask64{_mm512_cmplt_epu16_mask(front, ascii)} |
                                 (__mmask64{_mm512_cmplt_epu16_mask(back, ascii)} << 32);
    const __m512i bytes = _mm512_permutex2var_epi8(front, lowBytes, back);
    const __m512i codes = _mm512_permutex2var_epi8(codesLow, bytes, codesHigh);
    const __mmask64 keep = present & belowAscii & _mm512_cmpneq_epi8_mask(codes, dropped);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, codes));
    out += _mm_popcnt_u64(keep);
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace torvane::search

TORVANE_END_INTRINSICS
