#include "core/substitution_kernel.h"

#include "core/substitution_kernel_variants.h"

namespace torvane::kernel {

std::size_t SubstitutePortable(std::u16string_view input, const SubstitutionTable& table,
                               char16_t* out) {
  std::size_t written = 0;
  for (const char16_t c : input) {
    const char16_t mapped = c < 128 ? table[c] : 0;
    out[written] = mapped;
    written += mapped != 0;
  }
  return written;
}

std::int64_t PositionTotalPortable(std::u16string_view input) {
  std::int64_t total = 0;
  for (const char16_t c : input) total += c < 128 ? kPositionOfAscii[c] : 0;
  return total;
}

Substituted SubstituteWithPositionTotalPortable(std::u16string_view input,
                                                const SubstitutionTable& table, char16_t* out) {
  return {SubstitutePortable(input, table, out), PositionTotalPortable(input)};
}

std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out,
                       Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512) return SubstituteAvx512(input, table, out);
  }
  return SubstitutePortable(input, table, out);
}

std::int64_t PositionTotal(std::u16string_view input, Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512) return PositionTotalAvx512(input);
  }
  return PositionTotalPortable(input);
}

Substituted SubstituteWithPositionTotal(std::u16string_view input, const SubstitutionTable& table,
                                        char16_t* out, Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512) return SubstituteWithPositionTotalAvx512(input, table, out);
  }
  return SubstituteWithPositionTotalPortable(input, table, out);
}

}  // namespace torvane::kernel
