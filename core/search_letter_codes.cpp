#include "core/search_letter_codes.h"

namespace torvane::search {

std::size_t EncodeLettersPortable(std::u16string_view input, std::uint8_t* out) {
  std::size_t written = 0;
  for (const char16_t c : input) {
    const std::uint8_t code = c < 128 ? kLetterCodeOfAscii[c] : kDropped;
    out[written] = code;
    written += code != kDropped;
  }
  return written;
}

std::size_t EncodeLetters(std::u16string_view input, std::uint8_t* out, Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512) return EncodeLettersAvx512(input, out);
  }
  return EncodeLettersPortable(input, out);
}

}  // namespace torvane::search
