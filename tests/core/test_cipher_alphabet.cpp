#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "core/character_set.h"
#include "core/cipher_alphabet.h"

namespace torvane {
namespace {

TEST(CharacterSet, ReferencePositionsOfLettersAndOutsiders) {
  EXPECT_EQ(ReferencePosition(u'A'), 1);
  EXPECT_EQ(ReferencePosition(u'Z'), 26);
  EXPECT_EQ(ReferencePosition(u'a'), 48);
  EXPECT_EQ(ReferencePosition(u'z'), 73);
  for (const char16_t outsider : std::u16string(u"\"\t\r\n\u00e9\u00c9\u20ac\x7f\x1f")) {
    EXPECT_EQ(ReferencePosition(outsider), 0) << static_cast<int>(outsider);
  }
}

TEST(CharacterSet, ReferenceAlphabetHoldsEveryPrintableAsciiButTheQuoteOnce) {
  std::set<char16_t> seen(kReferenceAlphabet.begin(), kReferenceAlphabet.end());
  EXPECT_EQ(seen.size(), 94u);
  for (char16_t c = 32; c <= 126; ++c) {
    EXPECT_EQ(seen.count(c), c == u'"' ? 0u : 1u) << static_cast<int>(c);
    if (c != u'"') {
      EXPECT_EQ(ReferenceCharacterAt(ReferencePosition(c)), c);
    }
  }
}

TEST(CipherAlphabet, NumbersOutsideOneToSeventySelectNoAlphabet) {
  for (const std::int64_t number :
       {std::int64_t{0}, std::int64_t{-1}, std::int64_t{71}, std::int64_t{72},
        std::int64_t{INT_MAX}, std::int64_t{INT_MIN}}) {
    EXPECT_EQ(AlphabetByNumber(number), nullptr) << number;
  }
  ASSERT_NE(AlphabetByNumber(1), nullptr);
  EXPECT_EQ(AlphabetByNumber(1)->number(), 1);
  EXPECT_EQ(AlphabetByNumber(70)->number(), 70);
}

class EveryAlphabet : public ::testing::TestWithParam<int> {};

TEST_P(EveryAlphabet, KeepsTheInvariants) {
  const CipherAlphabet& alphabet = *AlphabetByNumber(GetParam());
  std::set<char16_t> capitals;
  for (int p = 1; p <= 26; ++p) {
    const char16_t capital = alphabet.at(p);
    ASSERT_TRUE(capital >= u'A' && capital <= u'Z') << p;
    capitals.insert(capital);
    EXPECT_EQ(alphabet.at(47 + p), capital - u'A' + u'a') << "small letter at " << 47 + p;
  }
  EXPECT_EQ(capitals.size(), 26u);
  for (int p = 27; p <= 47; ++p) EXPECT_EQ(alphabet.at(p), ReferenceCharacterAt(p)) << p;
  for (int p = 74; p <= 94; ++p) EXPECT_EQ(alphabet.at(p), ReferenceCharacterAt(p)) << p;
  EXPECT_NE(alphabet.characters(), kReferenceAlphabet) << "the identity";
}

TEST_P(EveryAlphabet, TablesAreInverseOneToOneMaps) {
  const CipherAlphabet& alphabet = *AlphabetByNumber(GetParam());
  for (char16_t c = 0; c < 128; ++c) {
    const char16_t forward = alphabet.forwardTable()[c];
    if (!InCharacterSet(c)) {
      EXPECT_EQ(forward, 0) << static_cast<int>(c);
      EXPECT_EQ(alphabet.backwardTable()[c], 0) << static_cast<int>(c);
      continue;
    }
    EXPECT_TRUE(InCharacterSet(forward));
    EXPECT_EQ(alphabet.backwardTable()[forward], c);
  }
}

INSTANTIATE_TEST_SUITE_P(OneToSeventy, EveryAlphabet, ::testing::Range(1, 71),
                         ::testing::PrintToStringParamName());

TEST(CipherAlphabet, AllSeventyAreDistinct) {
  std::set<std::u16string_view> all;
  for (int n = 1; n <= kAlphabetCount; ++n) all.insert(AlphabetByNumber(n)->characters());
  EXPECT_EQ(all.size(), 70u);
}

TEST(CipherAlphabet, CaesarShifts) {
  struct Case {
    int alphabet;
    char16_t from;
    char16_t to;
  };
  for (const Case& c :
       {Case{1, u'A', u'B'}, Case{1, u'Z', u'A'}, Case{3, u'A', u'D'}, Case{3, u'W', u'Z'},
        Case{3, u'X', u'A'}, Case{3, u'Z', u'C'}, Case{3, u'a', u'd'}, Case{3, u'z', u'c'},
        Case{13, u'A', u'N'}, Case{13, u'N', u'A'}, Case{25, u'A', u'Z'}, Case{25, u'B', u'A'}}) {
    EXPECT_EQ(AlphabetByNumber(c.alphabet)->forwardTable()[c.from], c.to)
        << c.alphabet << " " << static_cast<char>(c.from);
  }
  for (int n = 1; n <= 25; ++n) {
    for (int p = 1; p <= 26; ++p) {
      EXPECT_EQ(AlphabetByNumber(n)->at(p), ReferenceCharacterAt(((p - 1 + n) % 26) + 1));
    }
  }
}

TEST(CipherAlphabet, ShiftsUndoEachOther) {
  const CipherAlphabet& thirteen = *AlphabetByNumber(13);
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    EXPECT_EQ(thirteen.forwardTable()[thirteen.forwardTable()[c]], c);
  }
  for (int n = 1; n <= 25; ++n) {
    const CipherAlphabet& there = *AlphabetByNumber(n);
    const CipherAlphabet& back = *AlphabetByNumber(26 - n);
    for (char16_t c = 32; c < 127; ++c) {
      if (InCharacterSet(c)) {
        EXPECT_EQ(back.forwardTable()[there.forwardTable()[c]], c);
      }
    }
  }
}

}  // namespace
}  // namespace torvane
