#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/character_set.h"

namespace torvane {

inline constexpr int kAlphabetCount = 70;
inline constexpr int kCaesarAlphabetCount = 25;

// A character-for-character map over the 128 ASCII codes; 0 marks a code that a
// pass drops (everything outside the character set).
using SubstitutionTable = std::array<char16_t, 128>;

// One of the 70 numbered alphabets: 94 characters aligned with the reference
// alphabet, so the reference character at position p becomes at(p) going forward.
class CipherAlphabet {
 public:
  CipherAlphabet() = default;
  // `capitals` is the alphabet's own order of the 26 capitals.
  CipherAlphabet(int number, std::u16string_view capitals);

  int number() const { return number_; }
  char16_t at(int position) const { return characters_[static_cast<std::size_t>(position - 1)]; }
  std::u16string_view characters() const { return {characters_.data(), characters_.size()}; }

  // Reference order into this alphabet, and back.
  const SubstitutionTable& forwardTable() const { return forward_; }
  const SubstitutionTable& backwardTable() const { return backward_; }

 private:
  int number_ = 0;
  std::array<char16_t, kCharacterSetSize> characters_{};
  SubstitutionTable forward_{};
  SubstitutionTable backward_{};
};

// Alphabet 1 to 70; nullptr ("no alphabet") for every other number.
const CipherAlphabet* AlphabetByNumber(std::int64_t number);

// What a pass uses when there is no alphabet: every character is dropped.
inline constexpr SubstitutionTable kDropEverything{};

}  // namespace torvane
