#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace torvane {

// Tells whether a text is still the one a file holds without keeping a second
// copy of a text that may run to millions of characters. Two texts of one length
// share a hash by chance about once in 2^64.
struct TextFingerprint {
  std::size_t length = 0;
  std::size_t hash = std::hash<std::u16string_view>{}(std::u16string_view());

  friend bool operator==(const TextFingerprint&, const TextFingerprint&) = default;
};

inline TextFingerprint FingerprintOf(std::u16string_view text) {
  return {text.size(), std::hash<std::u16string_view>{}(text)};
}

}  // namespace torvane
