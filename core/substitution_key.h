#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

// A simple substitution key on the 26 letters: for each cipher letter A to Z its
// plain letter, or none where it is not known. One-to-one: no plain letter
// stands for two cipher letters. Case is not part of the key; applying it keeps
// each letter's case.
class SubstitutionKey {
 public:
  // Every letter unknown.
  SubstitutionKey() = default;

  // From 26 plain letters in cipher order A to Z ("ZEBRAS…"); a '?', '.', '-',
  // '_' or space marks an unknown letter, and small letters count as capitals.
  // Nothing when the text is not 26 such characters or repeats a plain letter.
  static std::optional<SubstitutionKey> FromPlainLetters(std::u16string_view letters);

  // The plain capital for a cipher letter (either case), if known.
  std::optional<char16_t> plainFor(char16_t cipherLetter) const;
  // The cipher capital whose plain letter is `plainLetter` (either case), if any.
  std::optional<char16_t> cipherFor(char16_t plainLetter) const;

  // Makes `plainLetter` the plain letter of `cipherLetter` (either case each). A
  // cipher letter that had it before loses it (becomes unknown), so the key stays
  // one-to-one. Letters outside A to Z change nothing.
  void set(char16_t cipherLetter, char16_t plainLetter);
  // Makes the cipher letter's plain letter unknown.
  void clear(char16_t cipherLetter);

  int knownCount() const;
  bool isComplete() const { return knownCount() == 26; }

  // The 26 plain capitals in cipher order, '?' where unknown: what
  // FromPlainLetters reads back, and what the user copies.
  std::u16string toPlainLetters() const;

  friend bool operator==(const SubstitutionKey&, const SubstitutionKey&) = default;

 private:
  // Index cipher letter 0 to 25; 0 means unknown, else the plain capital.
  std::array<char16_t, 26> plain_{};
};

// Deciphers: each letter A to Z and a to z becomes its plain letter in the same
// case; a letter whose plain letter is unknown stays as it is. Every other
// character (line breaks, digits, punctuation, accented letters, any Unicode,
// surrogate pairs) is kept exactly where it is.
std::u16string ApplyKey(std::u16string_view cipherText, const SubstitutionKey& key);

// Enciphers, the inverse of ApplyKey: each letter becomes the cipher letter whose
// plain letter it is, in the same case; a letter no cipher letter stands for stays.
std::u16string EncipherWithKey(std::u16string_view plainText, const SubstitutionKey& key);

// The classic keyword alphabet: the keyword's letters (case folded, repeats and
// non-letters dropped), then the rest of the alphabet in order, written under the
// plain alphabet A to Z. The key deciphers a text enciphered with that alphabet:
// the cipher letter under plain A deciphers to A, and so on.
SubstitutionKey KeyFromKeyword(std::u16string_view keyword);

// What "Decipher" does to the letters with alphabet 1 to 70, as a key (a cipher
// letter becomes the alphabet's letter at its place). Unknown everywhere for any
// other number.
SubstitutionKey AlphabetKey(int cipherNumber);

// The alphabet 1 to 70 whose key equals `key` (complete keys only), if any.
std::optional<int> MatchingAlphabet(const SubstitutionKey& key);

}  // namespace torvane
