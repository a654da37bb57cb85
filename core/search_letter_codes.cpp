#include "core/search_letter_codes.h"

#include "core/vector_paths.h"

namespace torvane::search {

std::size_t EncodeLettersScalar(std::u16string_view input, std::uint8_t* out) {
  std::size_t written = 0;
  for (const char16_t c : input) {
    const std::uint8_t code = c < 128 ? kLetterCodeOfAscii[c] : kDropped;
    out[written] = code;
    written += code != kDropped;
  }
  return written;
}

std::size_t EncodeLetters(std::u16string_view input, std::uint8_t* out) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (HasAvx512Loops()) return EncodeLettersAvx512(input, out);
  }
  return EncodeLettersScalar(input, out);
}

}  // namespace torvane::search
