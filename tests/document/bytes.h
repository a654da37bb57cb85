#pragma once

#include <initializer_list>
#include <string>

namespace torvane::testing {

// A file's bytes written as numbers, as a hex dump shows them.
inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

}  // namespace torvane::testing
