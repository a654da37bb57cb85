#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

// Document files hold their text in the Windows-1252 code page. Every byte reads
// as a character, and a character writes as a byte exactly when it reads back
// as itself.

std::u16string DecodeWindows1252(std::string_view bytes);

struct Windows1252Encoding {
  std::string bytes;                        // complete only when nothing is unmappable
  std::optional<std::size_t> unmappableAt;  // 0-based index of the first character without a byte
};

Windows1252Encoding EncodeWindows1252(std::u16string_view text);

}  // namespace torvane
