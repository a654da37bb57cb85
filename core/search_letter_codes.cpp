#include "core/search_letter_codes.h"

#include "core/search_cpu.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace torvane::search {
namespace {

constexpr std::array<std::uint8_t, 128> BuildCodeTable() {
  std::array<std::uint8_t, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[static_cast<std::size_t>(c)] = LetterCode(static_cast<char16_t>(c));
  }
  return table;
}

constexpr std::array<std::uint8_t, 128> kCodeOf = BuildCodeTable();

#if defined(__x86_64__)
// 32 characters at a time. A byte permute over the 128-entry table maps each
// character's low byte to its code; the compress keeps the low bytes of the
// characters of the set and squeezes out everything else.
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi2"))) std::size_t
EncodeLettersAvx512(std::u16string_view input, std::uint8_t* out) {
  const __m512i codesLow = _mm512_loadu_si512(kCodeOf.data());
  const __m512i codesHigh = _mm512_loadu_si512(kCodeOf.data() + 64);
  const __m512i space = _mm512_set1_epi16(32);
  const __m512i tilde = _mm512_set1_epi16(126);
  const __m512i quote = _mm512_set1_epi16(u'"');
  constexpr std::uint64_t kLowBytes = 0x5555555555555555;
  std::uint8_t* const start = out;
  for (std::size_t at = 0; at < input.size(); at += 32) {
    const std::size_t left = input.size() - at;
    const __mmask32 present = left >= 32 ? ~__mmask32{0} : (__mmask32{1} << left) - 1;
    const __m512i chars = _mm512_maskz_loadu_epi16(present, input.data() + at);
    const __mmask32 inSet = present & _mm512_cmpge_epu16_mask(chars, space) &
                            _mm512_cmple_epu16_mask(chars, tilde) &
                            _mm512_cmpneq_epi16_mask(chars, quote);
    const __m512i codes = _mm512_permutex2var_epi8(codesLow, chars, codesHigh);
    const __mmask64 keep = _pdep_u64(inSet, kLowBytes);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, codes));
    out += _mm_popcnt_u32(inSet);
  }
  return static_cast<std::size_t>(out - start);
}
#endif

}  // namespace

std::size_t EncodeLettersScalar(std::u16string_view input, std::uint8_t* out) {
  std::size_t written = 0;
  for (const char16_t c : input) {
    const std::uint8_t code = c < 128 ? kCodeOf[c] : kDropped;
    out[written] = code;
    written += code != kDropped;
  }
  return written;
}

std::size_t EncodeLetters(std::u16string_view input, std::uint8_t* out) {
#if defined(__x86_64__)
  if (HasAvx512Vbmi2()) return EncodeLettersAvx512(input, out);
#endif
  return EncodeLettersScalar(input, out);
}

}  // namespace torvane::search
