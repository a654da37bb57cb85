#include "core/substitution_kernel.h"

#include <array>

namespace torvane::kernel {
namespace {

constexpr std::array<std::uint8_t, 128> BuildPositionTable() {
  std::array<std::uint8_t, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[static_cast<std::size_t>(c)] =
        static_cast<std::uint8_t>(ReferencePosition(static_cast<char16_t>(c)));
  }
  return table;
}

constexpr std::array<std::uint8_t, 128> kPositionOf = BuildPositionTable();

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
  for (const char16_t c : input) total += c < 128 ? kPositionOf[c] : 0;
  return total;
}

std::size_t Substitute(std::u16string_view input, const SubstitutionTable& table, char16_t* out) {
  return SubstituteScalar(input, table, out);
}

std::int64_t PositionTotal(std::u16string_view input) {
  return PositionTotalScalar(input);
}

}  // namespace torvane::kernel
