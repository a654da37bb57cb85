#pragma once

#include <cstdint>
#include <string_view>

#include "core/character_class.h"

namespace torvane {

// The 94 characters the ciphers work on: codes 32 to 126 without the double quote.
inline constexpr int kCharacterSetSize = 94;

// Every character of the set once, in reference order: the capitals, 21 of the
// non-letters, the small letters, the other 21 non-letters. The order of the
// non-letters only shows in the forward pass's position total.
inline constexpr std::u16string_view kReferenceAlphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    u" 0123456789!#$%&'()*+"
    u"abcdefghijklmnopqrstuvwxyz"
    u",-./:;<=>?@[\\]^_`{|}~";

inline constexpr int kFirstCapitalPosition = 1;
inline constexpr int kFirstSmallLetterPosition = 48;
inline constexpr int kLettersInAlphabet = 26;

// 1 to 94 for a character of the set, 0 for any other character.
constexpr int ReferencePosition(char16_t c) {
  if (!InCharacterSet(c)) return 0;
  return static_cast<int>(kReferenceAlphabet.find(c)) + 1;
}

// The character at reference position 1 to 94.
constexpr char16_t ReferenceCharacterAt(int position) {
  return kReferenceAlphabet[static_cast<std::size_t>(position - 1)];
}

static_assert(kReferenceAlphabet.size() == kCharacterSetSize);
static_assert(ReferencePosition(u'A') == 1 && ReferencePosition(u'Z') == 26);
static_assert(ReferencePosition(u'a') == 48 && ReferencePosition(u'z') == 73);

}  // namespace torvane
