#pragma once

#include <cstdint>
#include <string>

namespace torvane {

// A figure as plain decimal digits, with a leading minus sign when negative.
inline std::u16string DecimalText(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

}  // namespace torvane
