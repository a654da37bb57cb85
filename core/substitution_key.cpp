#include "core/substitution_key.h"

#include <cstddef>

#include "core/alphabet_capitals.h"
#include "core/character_class.h"
#include "core/cipher_alphabet.h"

namespace torvane {
namespace {

constexpr bool MarksUnknown(char16_t c) {
  return c == u'?' || c == u'.' || c == u'-' || c == u'_' || c == u' ';
}

// Each letter through `map` (26 capitals, 0 where the letter stays), in its case.
std::u16string MapLetters(std::u16string_view text, const std::array<char16_t, 26>& map) {
  std::u16string out(text);
  for (char16_t& c : out) {
    const int index = LetterIndex(c);
    if (index < 0) continue;
    const char16_t capital = map[static_cast<std::size_t>(index)];
    if (capital == 0) continue;
    c = IsSmallLetter(c) ? static_cast<char16_t>(capital - u'A' + u'a') : capital;
  }
  return out;
}

}  // namespace

std::optional<SubstitutionKey> SubstitutionKey::FromPlainLetters(std::u16string_view letters) {
  if (letters.size() != 26) return std::nullopt;
  SubstitutionKey key;
  std::array<bool, 26> used{};
  for (std::size_t i = 0; i < 26; ++i) {
    const char16_t c = letters[i];
    if (MarksUnknown(c)) continue;
    const int plain = LetterIndex(c);
    if (plain < 0 || used[static_cast<std::size_t>(plain)]) return std::nullopt;
    used[static_cast<std::size_t>(plain)] = true;
    key.plain_[i] = static_cast<char16_t>(u'A' + plain);
  }
  return key;
}

std::optional<char16_t> SubstitutionKey::plainFor(char16_t cipherLetter) const {
  const int index = LetterIndex(cipherLetter);
  if (index < 0 || plain_[static_cast<std::size_t>(index)] == 0) return std::nullopt;
  return plain_[static_cast<std::size_t>(index)];
}

std::optional<char16_t> SubstitutionKey::cipherFor(char16_t plainLetter) const {
  const int index = LetterIndex(plainLetter);
  if (index < 0) return std::nullopt;
  const auto capital = static_cast<char16_t>(u'A' + index);
  for (std::size_t i = 0; i < 26; ++i) {
    if (plain_[i] == capital) return static_cast<char16_t>(u'A' + i);
  }
  return std::nullopt;
}

void SubstitutionKey::set(char16_t cipherLetter, char16_t plainLetter) {
  const int cipher = LetterIndex(cipherLetter);
  const int plain = LetterIndex(plainLetter);
  if (cipher < 0 || plain < 0) return;
  const auto capital = static_cast<char16_t>(u'A' + plain);
  for (char16_t& other : plain_) {
    if (other == capital) other = 0;
  }
  plain_[static_cast<std::size_t>(cipher)] = capital;
}

void SubstitutionKey::clear(char16_t cipherLetter) {
  const int cipher = LetterIndex(cipherLetter);
  if (cipher >= 0) plain_[static_cast<std::size_t>(cipher)] = 0;
}

int SubstitutionKey::knownCount() const {
  int count = 0;
  for (char16_t plain : plain_) count += plain != 0 ? 1 : 0;
  return count;
}

std::u16string SubstitutionKey::toPlainLetters() const {
  std::u16string letters(26, u'?');
  for (std::size_t i = 0; i < 26; ++i) {
    if (plain_[i] != 0) letters[i] = plain_[i];
  }
  return letters;
}

std::u16string ApplyKey(std::u16string_view cipherText, const SubstitutionKey& key) {
  std::array<char16_t, 26> map{};
  for (std::size_t i = 0; i < 26; ++i) {
    map[i] = key.plainFor(static_cast<char16_t>(u'A' + i)).value_or(0);
  }
  return MapLetters(cipherText, map);
}

std::u16string EncipherWithKey(std::u16string_view plainText, const SubstitutionKey& key) {
  std::array<char16_t, 26> map{};
  for (std::size_t i = 0; i < 26; ++i) {
    map[i] = key.cipherFor(static_cast<char16_t>(u'A' + i)).value_or(0);
  }
  return MapLetters(plainText, map);
}

SubstitutionKey KeyFromKeyword(std::u16string_view keyword) {
  std::u16string alphabet;
  std::array<bool, 26> taken{};
  const auto take = [&](int index) {
    if (taken[static_cast<std::size_t>(index)]) return;
    taken[static_cast<std::size_t>(index)] = true;
    alphabet += static_cast<char16_t>(u'A' + index);
  };
  for (char16_t c : keyword) {
    const int index = LetterIndex(c);
    if (index >= 0) take(index);
  }
  for (int index = 0; index < 26; ++index) take(index);
  // The alphabet stands under plain A to Z: its letter at i enciphers plain i.
  SubstitutionKey key;
  for (std::size_t i = 0; i < 26; ++i) key.set(alphabet[i], static_cast<char16_t>(u'A' + i));
  return key;
}

SubstitutionKey AlphabetKey(int cipherNumber) {
  SubstitutionKey key;
  if (cipherNumber < 1 || cipherNumber > kAlphabetCount) return key;
  const std::array<char16_t, kLettersInAlphabet> capitals = AlphabetCapitals(cipherNumber);
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    key.set(static_cast<char16_t>(u'A' + i), capitals[i]);
  }
  return key;
}

std::optional<int> MatchingAlphabet(const SubstitutionKey& key) {
  if (!key.isComplete()) return std::nullopt;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    if (AlphabetKey(number) == key) return number;
  }
  return std::nullopt;
}

}  // namespace torvane
