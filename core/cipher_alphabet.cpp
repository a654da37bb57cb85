#include "core/cipher_alphabet.h"

#include "core/alphabet_capitals.h"

namespace torvane {
namespace {

std::array<CipherAlphabet, kAlphabetCount> BuildAllAlphabets() {
  std::array<CipherAlphabet, kAlphabetCount> all;
  for (int n = 1; n <= kAlphabetCount; ++n) {
    const std::array<char16_t, kLettersInAlphabet> capitals = AlphabetCapitals(n);
    all[static_cast<std::size_t>(n - 1)] =
        CipherAlphabet(n, std::u16string_view(capitals.data(), capitals.size()));
  }
  return all;
}

}  // namespace

CipherAlphabet::CipherAlphabet(int number, std::u16string_view capitals) : number_(number) {
  for (int p = 1; p <= kCharacterSetSize; ++p) {
    characters_[static_cast<std::size_t>(p - 1)] = ReferenceCharacterAt(p);
  }
  const auto smallOffset = static_cast<std::size_t>(kFirstSmallLetterPosition - 1);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kLettersInAlphabet); ++i) {
    characters_[i] = capitals[i];
    characters_[smallOffset + i] = static_cast<char16_t>(capitals[i] - u'A' + u'a');
  }
  for (int p = 1; p <= kCharacterSetSize; ++p) {
    const char16_t reference = ReferenceCharacterAt(p);
    const char16_t mine = at(p);
    forward_[reference] = mine;
    backward_[mine] = reference;
  }
}

const CipherAlphabet* AlphabetByNumber(std::int64_t number) {
  static const std::array<CipherAlphabet, kAlphabetCount> all = BuildAllAlphabets();
  if (number < 1 || number > kAlphabetCount) return nullptr;
  return &all[static_cast<std::size_t>(number - 1)];
}

}  // namespace torvane
