#pragma once

// What kind of character a 16-bit character is: a letter, and whether it is in
// the character set the ciphers work on. Every part of the core that asks (the
// set's positions, the search's letter codes and word rules, the letter model,
// the ranking) asks here.
namespace torvane {

// The 94 characters of the set: codes 32 to 126 without the double quote.
constexpr bool InCharacterSet(char16_t c) {
  return c >= 32 && c <= 126 && c != u'"';
}

constexpr bool IsCapitalLetter(char16_t c) {
  return c >= u'A' && c <= u'Z';
}

constexpr bool IsSmallLetter(char16_t c) {
  return c >= u'a' && c <= u'z';
}

constexpr bool IsLetter(char16_t c) {
  return IsCapitalLetter(c) || IsSmallLetter(c);
}

inline constexpr int kNoLetterIndex = -1;

// 0 for A or a to 25 for Z or z; kNoLetterIndex for every other character.
constexpr int LetterIndex(char16_t c) {
  if (IsCapitalLetter(c)) return c - u'A';
  if (IsSmallLetter(c)) return c - u'a';
  return kNoLetterIndex;
}

static_assert(LetterIndex(u'A') == 0 && LetterIndex(u'z') == 25 && LetterIndex(u'@') < 0);
static_assert(InCharacterSet(u' ') && InCharacterSet(u'~') && !InCharacterSet(u'"'));

}  // namespace torvane
