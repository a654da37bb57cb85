#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cipher_alphabet.h"
#include "core/vector_paths.h"

// The inner loops of the passes; each entry point picks its loop as
// vector_paths.h says.
namespace torvane::kernel {

// Substitute may write up to this many characters past its result.
inline constexpr std::size_t kOutputSlack = 64;

// Writes table[c] for every input character c below 128 whose entry is not 0,
// in order, to `out` (room for input.size() + kOutputSlack); returns the count.
std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out,
                       Loops loops = FastestLoops());

// Sum of the reference positions of the input's characters of the set.
std::int64_t PositionTotal(std::u16string_view input, Loops loops = FastestLoops());

struct Substituted {
  std::size_t length = 0;
  std::int64_t positionTotal = 0;
};

// Substitute and PositionTotal in one read of the input.
Substituted SubstituteWithPositionTotal(std::u16string_view input, const SubstitutionTable& table,
                                        char16_t* out, Loops loops = FastestLoops());

std::size_t SubstitutePortable(std::u16string_view input, const SubstitutionTable& table,
                               char16_t* out);
std::int64_t PositionTotalPortable(std::u16string_view input);
Substituted SubstituteWithPositionTotalPortable(std::u16string_view input,
                                                const SubstitutionTable& table, char16_t* out);
// Built for x86-64 alone (substitution_kernel_avx512.cpp), as is every *Avx512.
std::size_t SubstituteAvx512(std::u16string_view input, const SubstitutionTable& table,
                             char16_t* out);
std::int64_t PositionTotalAvx512(std::u16string_view input);
Substituted SubstituteWithPositionTotalAvx512(std::u16string_view input,
                                              const SubstitutionTable& table, char16_t* out);

}  // namespace torvane::kernel
