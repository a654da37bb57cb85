#include "core/substitution_kernel.h"

#include "core/substitution_kernel_variants.h"
#include "core/vector_paths.h"

namespace torvane::kernel {
namespace {

// The loops for this processor, chosen once.
struct Variant {
  std::size_t (*substitute)(std::u16string_view, const SubstitutionTable&, char16_t*);
  std::int64_t (*positionTotal)(std::u16string_view);
  Substituted (*substituteWithPositionTotal)(std::u16string_view, const SubstitutionTable&,
                                             char16_t*);
};

Substituted SubstituteWithPositionTotalScalar(std::u16string_view input,
                                              const SubstitutionTable& table, char16_t* out) {
  return {SubstituteScalar(input, table, out), PositionTotalScalar(input)};
}

const Variant& ForThisProcessor() {
  static const Variant chosen = [] {
    if constexpr (kBuiltWithAvx512Loops) {
      if (HasAvx512Loops()) {
        return Variant{avx512::Substitute, avx512::PositionTotal,
                       avx512::SubstituteWithPositionTotal};
      }
    }
    return Variant{SubstituteScalar, PositionTotalScalar, SubstituteWithPositionTotalScalar};
  }();
  return chosen;
}

}  // namespace

std::size_t SubstituteScalar(std::u16string_view input, const SubstitutionTable& table,
                             char16_t* out) {
  std::size_t written = 0;
  for (const char16_t c : input) {
    const char16_t mapped = c < 128 ? table[c] : 0;
    out[written] = mapped;
    written += mapped != 0;
  }
  return written;
}

std::int64_t PositionTotalScalar(std::u16string_view input) {
  std::int64_t total = 0;
  for (const char16_t c : input) total += c < 128 ? kPositionOfAscii[c] : 0;
  return total;
}

std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out) {
  return ForThisProcessor().substitute(input, table, out);
}

std::int64_t PositionTotal(std::u16string_view input) {
  return ForThisProcessor().positionTotal(input);
}

Substituted SubstituteWithPositionTotal(std::u16string_view input, const SubstitutionTable& table,
                                        char16_t* out) {
  return ForThisProcessor().substituteWithPositionTotal(input, table, out);
}

}  // namespace torvane::kernel
