#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace torvane::testing {

// A 16-bit text as readable 8-bit text for assertions and their messages:
// ASCII as it is, anything else as \uXXXX, so no two different texts look alike.
inline std::string Narrow(std::u16string_view text) {
  std::string narrow;
  for (const char16_t c : text) {
    if (c < 128) {
      narrow += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      narrow += escaped;
    }
  }
  return narrow;
}

}  // namespace torvane::testing
