// The kernel's loops for processors with AVX-512 VBMI and VBMI2 (see vector_paths.h).
//
// Every table of the system maps to characters below 128, so the work is done
// on bytes, 64 characters a step: the characters are narrowed to bytes
// (saturating, so anything from 128 up keeps bit 7 set), looked up in a
// 128-entry byte table with one permute, the kept bytes are packed together
// with one compress and widened back to 16 bits on the store. A table whose
// entries reach 128 or more goes to the portable loop.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/avx512_x86.h"
#include "core/substitution_kernel_variants.h"

TORVANE_BEGIN_INTRINSICS

namespace torvane::kernel {

namespace {

// Characters a step: two vectors of 16-bit characters make one vector of bytes.
constexpr std::size_t kStep = 64;
constexpr std::size_t kHalfStep = 32;
constexpr std::uint8_t kDropBit = 0x80;

// A 128-entry byte table in two registers; the permute picks the register by
// bit 6 of the index and ignores bit 7.
struct ByteTable {
  __m512i low;
  __m512i high;
};

TORVANE_AVX512 ByteTable LoadByteTable(const std::array<std::uint8_t, 128>& bytes) {
  return {_mm512_loadu_si512(bytes.data()), _mm512_loadu_si512(bytes.data() + 64)};
}

TORVANE_AVX512 __m512i LookUp(const ByteTable& table, __m512i index) {
  return _mm512_permutex2var_epi8(table.low, index, table.high);
}

TORVANE_AVX512 bool FitsInBytes(const SubstitutionTable& table) {
  for (const char16_t mapped : table) {
    if (mapped >= 128) return false;
  }
  return true;
}

// The substitution table in bytes, with the drop bit in place of 0, so that one
// test of bit 7 covers both a dropped entry and a character of 128 or more.
TORVANE_AVX512 ByteTable DropMarkedTable(const SubstitutionTable& table) {
  std::array<std::uint8_t, 128> bytes{};
  for (std::size_t c = 0; c < bytes.size(); ++c) {
    bytes[c] = table[c] == 0 ? kDropBit : static_cast<std::uint8_t>(table[c]);
  }
  return LoadByteTable(bytes);
}

// Lanes [0, count) set.
TORVANE_AVX512 __mmask64 FirstLanes(std::size_t count) {
  return count >= kStep ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
}

// The low bytes of 64 characters, in lanes ordered 128 bits at a time from the
// two halves in turn (the order of the pack instruction). Characters from 255
// up become 255, so bit 7 marks every character of 128 or more.
TORVANE_AVX512 __m512i NarrowInterleaved(__m512i first, __m512i second) {
  const __m512i byteMax = _mm512_set1_epi16(0xff);
  return _mm512_packus_epi16(_mm512_min_epu16(first, byteMax), _mm512_min_epu16(second, byteMax));
}

TORVANE_AVX512 __m512i NarrowInterleaved(const char16_t* in) {
  return NarrowInterleaved(_mm512_loadu_si512(in), _mm512_loadu_si512(in + kHalfStep));
}

// Missing characters read as 0, which is outside the set.
TORVANE_AVX512 __m512i NarrowInterleavedPartial(const char16_t* in, std::size_t count) {
  const __mmask64 lanes = FirstLanes(count);
  return NarrowInterleaved(
      _mm512_maskz_loadu_epi16(static_cast<__mmask32>(lanes), in),
      _mm512_maskz_loadu_epi16(static_cast<__mmask32>(lanes >> kHalfStep), in + kHalfStep));
}

// Back to the input's order.
TORVANE_AVX512 __m512i InInputOrder(__m512i interleaved) {
  return _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), interleaved);
}

// Eight 64-bit partial sums of the reference positions of 64 narrowed
// characters, in any order.
TORVANE_AVX512 __m512i PositionSums(const ByteTable& positions, __m512i bytes) {
  const __mmask64 below128 = ~_mm512_movepi8_mask(bytes);
  const __m512i position =
      _mm512_maskz_permutex2var_epi8(below128, positions.low, bytes, positions.high);
  return _mm512_sad_epu8(position, _mm512_setzero_si512());
}

TORVANE_AVX512 std::int64_t AddLanes(__m512i sums) {
  return static_cast<std::int64_t>(_mm512_reduce_add_epi64(sums));
}

// Substitutes the present ones of 64 narrowed characters in input order to
// `out`; returns how many it kept. Stores 64 characters whatever that count.
TORVANE_AVX512 std::size_t SubstituteStep(const ByteTable& table, __m512i bytes, __mmask64 present,
                                          char16_t* out) {
  const __m512i mapped = LookUp(table, bytes);
  const __mmask64 dropped = _mm512_movepi8_mask(_mm512_or_si512(mapped, bytes));
  const __mmask64 kept = _kandn_mask64(dropped, present);
  const __m512i packed = _mm512_maskz_compress_epi8(kept, mapped);
  _mm512_storeu_si512(out, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(packed)));
  _mm512_storeu_si512(out + kHalfStep, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(packed, 1)));
  return static_cast<std::size_t>(std::popcount(kept));
}

// Walks the input 64 characters a step, handing each step's narrowed
// characters and the mask of those present to `step`.
template <typename Step>
TORVANE_AVX512 void ForEachStep(std::u16string_view input, Step step) {
  const char16_t* in = input.data();
  std::size_t left = input.size();
  for (; left >= kStep; in += kStep, left -= kStep) {
    step(NarrowInterleaved(in), ~__mmask64{0});
  }
  if (left > 0) step(NarrowInterleavedPartial(in, left), FirstLanes(left));
}

}  // namespace

TORVANE_AVX512 std::size_t SubstituteAvx512(std::u16string_view input,
                                            const SubstitutionTable& table, char16_t* out) {
  if (!FitsInBytes(table)) return SubstitutePortable(input, table, out);
  const ByteTable byteTable = DropMarkedTable(table);
  std::size_t written = 0;
  ForEachStep(input, [&](__m512i interleaved, __mmask64 present) TORVANE_AVX512 {
    written += SubstituteStep(byteTable, InInputOrder(interleaved), present, out + written);
  });
  return written;
}

TORVANE_AVX512 std::int64_t PositionTotalAvx512(std::u16string_view input) {
  const ByteTable positions = LoadByteTable(kPositionOfAscii);
  __m512i sums = _mm512_setzero_si512();
  ForEachStep(input, [&](__m512i interleaved, __mmask64) TORVANE_AVX512 {
    sums = _mm512_add_epi64(sums, PositionSums(positions, interleaved));
  });
  return AddLanes(sums);
}

TORVANE_AVX512 Substituted SubstituteWithPositionTotalAvx512(std::u16string_view input,
                                                             const SubstitutionTable& table,
                                                             char16_t* out) {
  if (!FitsInBytes(table)) {
    return {SubstitutePortable(input, table, out), PositionTotalAvx512(input)};
  }
  const ByteTable byteTable = DropMarkedTable(table);
  const ByteTable positions = LoadByteTable(kPositionOfAscii);
  std::size_t written = 0;
  __m512i sums = _mm512_setzero_si512();
  ForEachStep(input, [&](__m512i interleaved, __mmask64 present) TORVANE_AVX512 {
    const __m512i bytes = InInputOrder(interleaved);
    sums = _mm512_add_epi64(sums, PositionSums(positions, bytes));
    written += SubstituteStep(byteTable, bytes, present, out + written);
  });
  return {written, AddLanes(sums)};
}

}  // namespace torvane::kernel

TORVANE_END_INTRINSICS
