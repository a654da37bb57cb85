#include <gtest/gtest.h>

#include <string>

#include "core/alphabet_capitals.h"
#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "core/substitution_key.h"

namespace torvane {
namespace {

std::string Shown(std::u16string_view text) {
  return ::testing::PrintToString(std::u16string(text));
}

SubstitutionKey KeyOf(std::u16string_view plainLetters) {
  const auto key = SubstitutionKey::FromPlainLetters(plainLetters);
  EXPECT_TRUE(key.has_value()) << Shown(plainLetters);
  return key.value_or(SubstitutionKey{});
}

struct ApplyCase {
  const char* name;
  std::u16string_view key;  // 26 plain letters, '?' where unknown
  std::u16string_view cipher;
  std::u16string_view plain;
};

class ApplyAndEncipher : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyAndEncipher, MapsLettersInTheirCaseAndKeepsEverythingElse) {
  const ApplyCase& c = GetParam();
  const SubstitutionKey key = KeyOf(c.key);
  EXPECT_EQ(ApplyKey(c.cipher, key), c.plain);
  EXPECT_EQ(EncipherWithKey(c.plain, key), c.cipher);
}

// Reversed alphabet: A<->Z, B<->Y, ...
constexpr std::u16string_view kReversed = u"ZYXWVUTSRQPONMLKJIHGFEDCBA";

INSTANTIATE_TEST_SUITE_P(
    Table, ApplyAndEncipher,
    ::testing::Values(
        ApplyCase{"Empty", kReversed, u"", u""},
        ApplyCase{"CaseKept", kReversed, u"Gsv Jfrxp YILDM ulc", u"The Quick BROWN fox"},
        ApplyCase{"LayoutKept", kReversed, u"z\tY\r\n\r\n  x\n", u"a\tB\r\n\r\n  c\n"},
        ApplyCase{"DigitsAndPunctuation", kReversed, u"1984: \"Z-y\"; [x]!",
                  u"1984: \"A-b\"; [c]!"},
        ApplyCase{"NonAsciiUntouched", kReversed, u"\u00e9z\u00c9\u20acY\u00df",
                  u"\u00e9a\u00c9\u20acB\u00df"},
        ApplyCase{"AstralUntouched", kReversed, u"z\U0001F600y\U0001D400",
                  u"a\U0001F600b\U0001D400"},
        ApplyCase{"FullwidthLettersAreNotLetters", kReversed, u"\uFF21z\uFF41", u"\uFF21a\uFF41"},
        ApplyCase{"UnknownLetterKept", u"?YXWVUTSRQPONMLKJIHGFEDCB?", u"Abc XYz", u"Ayx CBz"},
        ApplyCase{"NoKeyAtAll", u"??????????????????????????", u"Hello, World", u"Hello, World"}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

TEST(SubstitutionKey, EncipherOfAPlainLetterNoCipherLetterStandsForKeepsIt) {
  // Plain A has no cipher letter: it stays; cipher A is unknown, so it stays too.
  const SubstitutionKey key = KeyOf(u"?CDEFGHIJKLMNOPQRSTUVWXYZB");
  EXPECT_EQ(EncipherWithKey(u"Abc", key), u"Azb");
  EXPECT_EQ(ApplyKey(u"Azb", key), u"Abc");
}

TEST(SubstitutionKey, FromPlainLettersReadsAndRefuses) {
  EXPECT_EQ(KeyOf(u"zebrascdfghijklmnopqtuvwxy").toPlainLetters(), u"ZEBRASCDFGHIJKLMNOPQTUVWXY");
  EXPECT_EQ(KeyOf(u"A?.-_ ????????????????????").toPlainLetters(), u"A?????????????????????????");
  EXPECT_EQ(KeyOf(u"A?.-_ ????????????????????").knownCount(), 1);
  for (const std::u16string_view bad :
       {std::u16string_view(u"ABC"), std::u16string_view(u"AACDEFGHIJKLMNOPQRSTUVWXYZ"),
        std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXY1"),
        std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXY\u00c9"),
        std::u16string_view(u"ABCDEFGHIJKLMNOPQRSTUVWXYZA")}) {
    EXPECT_FALSE(SubstitutionKey::FromPlainLetters(bad).has_value()) << Shown(bad);
  }
}

TEST(SubstitutionKey, SetMovesAPlainLetterSoTheKeyStaysOneToOne) {
  SubstitutionKey key;
  key.set(u'q', u'e');
  EXPECT_EQ(key.plainFor(u'Q'), u'E');
  EXPECT_EQ(key.cipherFor(u'e'), u'Q');
  key.set(u'X', u'E');
  EXPECT_FALSE(key.plainFor(u'Q').has_value());
  EXPECT_EQ(key.plainFor(u'x'), u'E');
  key.set(u'1', u'E');
  key.set(u'X', u'\u00c9');
  EXPECT_EQ(key.plainFor(u'X'), u'E');
  key.clear(u'x');
  EXPECT_EQ(key.knownCount(), 0);
  EXPECT_EQ(key, SubstitutionKey{});
}

struct KeywordCase {
  std::u16string_view keyword;
  std::u16string_view alphabet;  // the cipher letters under plain A to Z
};

class Keyword : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(Keyword, KeyDeciphersWhatItsAlphabetEnciphers) {
  const KeywordCase& c = GetParam();
  const SubstitutionKey key = KeyFromKeyword(c.keyword);
  ASSERT_TRUE(key.isComplete());
  for (std::size_t i = 0; i < 26; ++i) {
    EXPECT_EQ(key.plainFor(c.alphabet[i]), static_cast<char16_t>(u'A' + i))
        << Shown(c.keyword) << " " << i;
  }
  EXPECT_EQ(ApplyKey(EncipherWithKey(u"Attack at dawn!", key), key), u"Attack at dawn!");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Keyword,
    ::testing::Values(KeywordCase{u"ZEBRAS", u"ZEBRASCDFGHIJKLMNOPQTUVWXY"},
                      KeywordCase{u"zebras", u"ZEBRASCDFGHIJKLMNOPQTUVWXY"},
                      KeywordCase{u"Balloon", u"BALONCDEFGHIJKMPQRSTUVWXYZ"},
                      KeywordCase{u"New York, 1920!", u"NEWYORKABCDFGHIJLMPQSTUVXZ"},
                      KeywordCase{u"caf\u00e9 \U0001F600 au lait", u"CAFULITBDEGHJKMNOPQRSVWXYZ"},
                      KeywordCase{u"", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                      KeywordCase{u"1234", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
                      KeywordCase{u"THE QUICK BROWN FOX JUMPS OVER A LAZY DOG",
                                  u"THEQUICKBROWNFXJMPSVALZYDG"}));

TEST(Keyword, EnciphersPlainAsTheAlphabetUnderIt) {
  const SubstitutionKey key = KeyFromKeyword(u"zebras");
  EXPECT_EQ(EncipherWithKey(u"Flee at once. We are discovered!", key),
            u"Siaa zq lkba. Va zoa rfpbluaoar!");
}

class EveryAlphabetKey : public ::testing::TestWithParam<int> {};

TEST_P(EveryAlphabetKey, MatchesTheForwardAndBackwardPasses) {
  const int number = GetParam();
  const SubstitutionKey key = AlphabetKey(number);
  ASSERT_TRUE(key.isComplete());
  const CipherAlphabet* alphabet = AlphabetByNumber(number);
  const std::u16string letters =
      u"ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz, The 3 Quick-Brown Foxes!";
  EXPECT_EQ(ApplyKey(letters, key), ForwardPass(letters, alphabet).text);
  EXPECT_EQ(EncipherWithKey(letters, key), BackwardPass(letters, alphabet));
  EXPECT_EQ(MatchingAlphabet(key), number);
}

INSTANTIATE_TEST_SUITE_P(All, EveryAlphabetKey, ::testing::Range(1, kAlphabetCount + 1));

TEST(AlphabetKey, OtherNumbersAndIncompleteKeysMatchNoAlphabet) {
  EXPECT_EQ(AlphabetKey(0), SubstitutionKey{});
  EXPECT_EQ(AlphabetKey(71), SubstitutionKey{});
  EXPECT_FALSE(MatchingAlphabet(SubstitutionKey{}).has_value());
  EXPECT_FALSE(MatchingAlphabet(KeyOf(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ")).has_value()) << "identity";
  SubstitutionKey partial = AlphabetKey(3);
  partial.clear(u'Q');
  EXPECT_FALSE(MatchingAlphabet(partial).has_value());
}

}  // namespace
}  // namespace torvane
