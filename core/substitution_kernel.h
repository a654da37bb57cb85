#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cipher_alphabet.h"

// The inner loops of the passes, picked at run time for the processor.
namespace torvane::kernel {

// Substitute may write up to this many characters past its result.
inline constexpr std::size_t kOutputSlack = 64;

// Writes table[c] for every input character c below 128 whose entry is not 0,
// in order, to `out` (room for input.size() + kOutputSlack); returns the count.
std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out);

// Sum of the reference positions of the input's characters of the set.
std::int64_t PositionTotal(std::u16string_view input);

struct Substituted {
  std::size_t length = 0;
  std::int64_t positionTotal = 0;
};

// Substitute and PositionTotal in one read of the input.
Substituted SubstituteWithPositionTotal(std::u16string_view input, const SubstitutionTable& table,
                                        char16_t* out);

// The portable loops, kept callable for tests and benchmarks.
std::size_t SubstituteScalar(std::u16string_view input, const SubstitutionTable& table,
                             char16_t* out);
std::int64_t PositionTotalScalar(std::u16string_view input);

}  // namespace torvane::kernel
