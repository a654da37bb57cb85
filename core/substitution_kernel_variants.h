#pragma once

// The processor-specific loops behind the kernel's entry points. Only the
// dispatcher in substitution_kernel.cpp calls these, and only where
// HasAvx512Loops() (vector_paths.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/character_set.h"
#include "core/substitution_kernel.h"

namespace torvane::kernel {

// Reference position of every code below 128; 0 for the codes outside the set.
inline constexpr std::array<std::uint8_t, 128> kPositionOfAscii = [] {
  std::array<std::uint8_t, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[static_cast<std::size_t>(c)] =
        static_cast<std::uint8_t>(ReferencePosition(static_cast<char16_t>(c)));
  }
  return table;
}();

namespace avx512 {

// Built for x86-64 alone (substitution_kernel_avx512.cpp).
std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out);
std::int64_t PositionTotal(std::u16string_view input);
Substituted SubstituteWithPositionTotal(std::u16string_view input, const SubstitutionTable& table,
                                        char16_t* out);

}  // namespace avx512
}  // namespace torvane::kernel
