#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/cipher_alphabet.h"

// The order of the 26 capitals in each alphabet, as data the compiler can read:
// the search's word rules check every alphabet's view of the common words while
// the program is built. The small letters follow the same order.
namespace torvane {

// Alphabets 26 to 70: keyword alphabets (the keyword's letters without repeats,
// then the rest of the alphabet from the letter after the keyword's last).
inline constexpr std::array<std::u16string_view, kAlphabetCount - kCaesarAlphabetCount>
    kMixedCapitals = {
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

// Alphabet n (1 to 70): the capital that stands where the reference order has
// A, B, ... Z. Alphabets 1 to 25 shift every letter n places on.
constexpr std::array<char16_t, kLettersInAlphabet> AlphabetCapitals(int number) {
  std::array<char16_t, kLettersInAlphabet> capitals{};
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    capitals[i] =
        number <= kCaesarAlphabetCount
            ? static_cast<char16_t>(u'A' + (static_cast<int>(i) + number) % kLettersInAlphabet)
            : kMixedCapitals[static_cast<std::size_t>(number - kCaesarAlphabetCount - 1)][i];
  }
  return capitals;
}

}  // namespace torvane
