#include "core/cipher_alphabet.h"

#include <string>

namespace torvane {
namespace {

// Alphabets 26 to 70: keyword alphabets (the keyword's letters without repeats,
// then the rest of the alphabet from the letter after the keyword's last).
constexpr std::array<std::u16string_view, kAlphabetCount - kCaesarAlphabetCount> kMixedCapitals = {
    u"ZEBRASTUVWXYCDFGHIJKLMNOPQ",  // zebras, 0 fixed
    u"KNIGHTUVWXYZABCDEFJLMOPQRS",  // knight, 0 fixed
    u"QUARTZBCDEFGHIJKLMNOPSVWXY",  // quartz, 0 fixed
    u"PLUMBINGHJKOQRSTVWXYZACDEF",  // plumbing, 2 fixed
    u"JOCKEYZABDFGHILMNPQRSTUVWX",  // jockey, 2 fixed
    u"WALTZBCDEFGHIJKMNOPQRSUVXY",  // waltz, 0 fixed
    u"VORTEXYZABCDFGHIJKLMNPQSUW",  // vortex, 1 fixed
    u"FJORDEGHIKLMNPQSTUVWXYZABC",  // fjord, 3 fixed
    u"GLYPHIJKMNOQRSTUVWXZABCDEF",  // glyph, 0 fixed
    u"SPHINXYZABCDEFGJKLMOQRTUVW",  // sphinx, 0 fixed
    u"BLACKSMITHJNOPQRUVWXYZDEFG",  // blacksmith, 0 fixed
    u"CRYPTOGAMNQSUVWXZBDEFHIJKL",  // cryptogram, 1 fixed
    u"DUMPLINGHJKOQRSTVWXYZABCEF",  // dumpling, 2 fixed
    u"HARLEQUINOPSTVWXYZBCDFGJKM",  // harlequin, 1 fixed
    u"MYSTERUVWXZABCDFGHIJKLNOPQ",  // mystery, 1 fixed
    u"OXYGENPQRSTUVWZABCDFHIJKLM",  // oxygen, 1 fixed
    u"PYRAMIDEFGHJKLNOQSTUVWXZBC",  // pyramid, 1 fixed
    u"SUBWAYZCDEFGHIJKLMNOPQRTVX",  // subway, 0 fixed
    u"TORNADEFGHIJKLMPQSUVWXYZBC",  // tornado, 2 fixed
    u"UNDERWOLMPQSTVXYZABCFGHIJK",  // underworld, 0 fixed
    u"VELOCITYZABDFGHJKMNPQRSUWX",  // velocity, 0 fixed
    u"WHISKEYZABCDFGJLMNOPQRTUVX",  // whiskey, 0 fixed
    u"XYLOPHNEFGIJKMQRSTUVWZABCD",  // xylophone, 0 fixed
    u"YACHTINGJKLMOPQRSUVWXZBDEF",  // yachting, 1 fixed
    u"ZODIACEFGHJKLMNPQRSTUVWXYB",  // zodiac, 10 fixed
    u"BOUNTIFLMPQRSVWXYZACDEGHJK",  // bountiful, 0 fixed
    u"CHIMNEYZABDFGJKLOPQRSTUVWX",  // chimney, 0 fixed
    u"DOLPHINQRSTUVWXYZABCEFGJKM",  // dolphin, 0 fixed
    u"EMBARKLNOPQSTUVWXYZCDFGHIJ",  // embark, 0 fixed
    u"FROSTYZABCDEGHIJKLMNPQUVWX",  // frosty, 0 fixed
    u"GRAVELYZBCDFHIJKMNOPQSTUWX",  // gravely, 1 fixed
    u"HIJACKLMNOPQRSTUVWXYZBDEFG",  // hijack, 0 fixed
    u"INKWELMOPQRSTUVXYZABCDFGHJ",  // inkwell, 1 fixed
    u"JUMBOPQRSTVWXYZACDEFGHIKLN",  // jumbo, 0 fixed
    u"KEYSTONPQRUVWXZABCDFGHIJLM",  // keystone, 0 fixed
    u"LUMBERJACKNOPQSTVWXYZDFGHI",  // lumberjack, 1 fixed
    u"MONARCHYZBDEFGIJKLPQSTUVWX",  // monarchy, 0 fixed
    u"NIGHTFALMOPQRSUVWXYZBCDEJK",  // nightfall, 1 fixed
    u"OUTBACKLMNPQRSVWXYZDEFGHIJ",  // outback, 0 fixed
    u"PENGUIJKLMOQRSTVWXYZABCDFH",  // penguin, 0 fixed
    u"QUICKSANDEFGHJLMOPRTVWXYZB",  // quicksand, 1 fixed
    u"RHYTMNOPQSUVWXZABCDEFGIJKL",  // rhythm, 0 fixed
    u"SCRAMBLEDFGHIJKNOPQTUVWXYZ",  // scrambled, 7 fixed
    u"TURQOISEFGHJKLMNPVWXYZABCD",  // turquoise, 0 fixed
    u"UPGRADEFHIJKLMNOQSTVWXYZBC",  // upgrade, 1 fixed
};

std::u16string CaesarCapitals(int shift) {
  std::u16string capitals;
  for (int p = 0; p < kLettersInAlphabet; ++p) {
    capitals.push_back(static_cast<char16_t>(u'A' + (p + shift) % kLettersInAlphabet));
  }
  return capitals;
}

std::array<CipherAlphabet, kAlphabetCount> BuildAllAlphabets() {
  std::array<CipherAlphabet, kAlphabetCount> all;
  for (int n = 1; n <= kCaesarAlphabetCount; ++n) {
    all[static_cast<std::size_t>(n - 1)] = CipherAlphabet(n, CaesarCapitals(n));
  }
  for (int n = kCaesarAlphabetCount + 1; n <= kAlphabetCount; ++n) {
    const std::size_t index = static_cast<std::size_t>(n - 1);
    all[index] = CipherAlphabet(n, kMixedCapitals[index - kCaesarAlphabetCount]);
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
