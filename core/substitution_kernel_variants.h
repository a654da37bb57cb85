#pragma once

// What the kernel's portable and AVX-512 loops share.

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
}  // namespace torvane::kernel
