#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/character_class.h"
#include "core/vector_paths.h"

// The search reads a text as the passes leave it (characters outside the set
// dropped), one byte per character: all that a common word needs to know is the
// letter and its case.
namespace torvane::search {

inline constexpr std::uint8_t kCapitalFlag = 32;    // added to a capital's letter index
inline constexpr std::uint8_t kNonLetterCode = 64;  // a character of the set that is not a letter
inline constexpr std::uint8_t kDropped = 0xFF;      // outside the set: no code at all

// 0 to 25 for a small letter, 32 to 57 for a capital, kNonLetterCode for the rest of
// the set, kDropped for every other character.
constexpr std::uint8_t LetterCode(char16_t c) {
  if (IsSmallLetter(c)) return static_cast<std::uint8_t>(LetterIndex(c));
  if (IsCapitalLetter(c)) return static_cast<std::uint8_t>(kCapitalFlag + LetterIndex(c));
  return InCharacterSet(c) ? kNonLetterCode : kDropped;
}

// The code of every character below 128; every other character is kDropped.
inline constexpr std::array<std::uint8_t, 128> kLetterCodeOfAscii = [] {
  std::array<std::uint8_t, 128> table{};
  for (int c = 0; c < 128; ++c) {
    table[static_cast<std::size_t>(c)] = LetterCode(static_cast<char16_t>(c));
  }
  return table;
}();

// EncodeLetters may write up to this many bytes past the codes it returns.
inline constexpr std::size_t kEncodeSlack = 64;

// Writes the codes of the input's characters of the set, in order, to `out`
// (room for input.size() + kEncodeSlack); returns how many.
std::size_t EncodeLetters(std::u16string_view input, std::uint8_t* out,
                          Loops loops = FastestLoops());
std::size_t EncodeLettersPortable(std::u16string_view input, std::uint8_t* out);
// Built for x86-64 alone (search_letter_codes_avx512.cpp).
std::size_t EncodeLettersAvx512(std::u16string_view input, std::uint8_t* out);

}  // namespace torvane::search
