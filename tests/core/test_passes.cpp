#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/character_set.h"
#include "core/passes.h"
#include "core/substitution_kernel.h"

namespace torvane {
namespace {

std::string Narrow(std::u16string_view text) {
  return {text.begin(), text.end()};
}

TEST(Passes, WorkedExamples) {
  struct Case {
    bool forward;
    int alphabet;
    std::u16string_view input;
    std::u16string_view result;
  };
  for (const Case& c : {
           Case{true, 3, u"Hello, World!", u"Khoor, Zruog!"},
           Case{false, 3, u"Khoor, Zruog!", u"Hello, World!"},
           Case{true, 1, u"abc", u"bcd"},
           Case{false, 1, u"abc", u"zab"},
           Case{false, 2, u"abc", u"yza"},
           Case{true, 25, u"Zoo 42", u"Ynn 42"},
           Case{true, 13, u"Uryyb", u"Hello"},
           Case{true, 1, u"ab\r\nc", u"bcd"},
           Case{true, 1, u"say \"hi\"\tnow\u00e9", u"tbz ijopx"},
           Case{false, 1, u"", u""},
       }) {
    const CipherAlphabet* alphabet = AlphabetByNumber(c.alphabet);
    const std::u16string result =
        c.forward ? ForwardPass(c.input, alphabet).text : BackwardPass(c.input, alphabet);
    EXPECT_EQ(Narrow(result), Narrow(c.result)) << Narrow(c.input);
  }
}

TEST(Passes, PositionTotalDependsOnTheInputAlone) {
  struct Case {
    std::u16string_view input;
    std::int64_t total;
  };
  for (const Case& c : {Case{u"ABC", 6}, Case{u"abc", 147}, Case{u"Hello", 240}, Case{u"", 0},
                        Case{u"\r\n\t\"\u00e9", 0}, Case{u"qlqeb", 64 + 59 + 64 + 52 + 49}}) {
    for (const int n : {0, 1, 37, 70, 71}) {
      EXPECT_EQ(ForwardPass(c.input, AlphabetByNumber(n)).positionTotal, c.total)
          << Narrow(c.input) << " alphabet " << n;
    }
  }
}

TEST(Passes, NoAlphabetGivesTheEmptyText) {
  const std::u16string allOfTheSet(kReferenceAlphabet);
  EXPECT_TRUE(ForwardPass(allOfTheSet, nullptr).text.empty());
  EXPECT_TRUE(BackwardPass(allOfTheSet, nullptr).empty());
}

TEST(Passes, BackwardUndoesForwardForEveryAlphabet) {
  const std::u16string text = std::u16string(kReferenceAlphabet) + u"\r\n\t\"\u00e9\u20ac\uffff" +
                              std::u16string(kReferenceAlphabet.substr(3, 40));
  std::u16string inSet;
  for (const char16_t c : text) {
    if (InCharacterSet(c)) inSet.push_back(c);
  }
  for (int n = 1; n <= kAlphabetCount; ++n) {
    const CipherAlphabet* alphabet = AlphabetByNumber(n);
    EXPECT_EQ(BackwardPass(ForwardPass(text, alphabet).text, alphabet), inSet) << n;
    EXPECT_EQ(ForwardPass(BackwardPass(text, alphabet), alphabet).text, inSet) << n;
    EXPECT_EQ(ForwardPass(text, alphabet).text.size(), inSet.size()) << n;
  }
}

TEST(Passes, CapitalsAndSmallLettersStayApart) {
  for (int n = 1; n <= kAlphabetCount; ++n) {
    const std::u16string result = ForwardPass(u"ABCxyz", AlphabetByNumber(n)).text;
    ASSERT_EQ(result.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(result[i] >= u'A' && result[i] <= u'Z');
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(result[i] >= u'a' && result[i] <= u'z');
  }
}

// The processor-specific loops must agree with the portable ones at every length
// and alignment, with characters outside the set anywhere.
TEST(SubstitutionKernel, MatchesThePortableLoop) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<int> ascii(0, 127);
  std::uniform_int_distribution<int> any(0, 0xffff);
  std::u16string text;
  for (int i = 0; i < 5000; ++i) {
    const int kind = pick(random);
    text.push_back(static_cast<char16_t>(kind == 0 ? any(random) : ascii(random)));
  }
  const SubstitutionTable& table = AlphabetByNumber(44)->forwardTable();
  for (std::size_t start = 0; start < 70; start += 7) {
    for (std::size_t length = 0; length < 300; length += 13) {
      const std::u16string_view slice = std::u16string_view(text).substr(start, length);
      std::u16string fast(length + kernel::kOutputSlack, u'\0');
      std::u16string portable(length + kernel::kOutputSlack, u'\0');
      fast.resize(kernel::Substitute(slice, table, fast.data()));
      portable.resize(kernel::SubstituteScalar(slice, table, portable.data()));
      EXPECT_EQ(fast, portable) << start << "+" << length;
      EXPECT_EQ(kernel::PositionTotal(slice), kernel::PositionTotalScalar(slice));
    }
  }
}

}  // namespace
}  // namespace torvane
