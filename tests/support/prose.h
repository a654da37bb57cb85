#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane::testing {

// Words on one line, repeated and cut to `characters`: wraps like prose.
inline std::u16string Prose(std::size_t characters) {
  static constexpr std::u16string_view kWords =
      u"the quick brown fox jumps over a lazy dog while seventeen ravens watch quietly ";
  std::u16string text;
  while (text.size() < characters) text.append(kWords.substr(0, characters - text.size()));
  return text;
}

}  // namespace torvane::testing
