#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/character_set.h"
#include "core/passes.h"
#include "core/substitution_kernel.h"
#include "tests/support/narrow.h"

namespace torvane {
namespace {

using testing::Narrow;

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
      portable.resize(kernel::SubstitutePortable(slice, table, portable.data()));
      EXPECT_EQ(fast, portable) << start << "+" << length;
      EXPECT_EQ(kernel::PositionTotal(slice), kernel::PositionTotalPortable(slice));
    }
  }
}

struct KernelInput {
  const char* name;
  std::u16string text;
};

// Texts that the byte-wide vector loops could get wrong: characters whose low
// byte is a character of the set, the codes 128 to 255 and those with the top
// bit set, NUL, runs of nothing but dropped characters, and nothing dropped.
std::vector<KernelInput> KernelInputs() {
  constexpr std::size_t kLength = 200;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> ascii(0, 127);
  std::uniform_int_distribution<int> highByte(1, 255);
  std::uniform_int_distribution<int> coin(0, 1);
  const std::u16string_view dropped = u"\r\n\t\"\x7f\x80\xff\u0100\u0141\u8041\uff41\uffff";
  KernelInput aliases{"high bytes over the set", {}};
  KernelInput onlyDropped{"only dropped", {}};
  KernelInput allKept{"all kept", {}};
  KernelInput withNul{"with NUL", {}};
  for (std::size_t i = 0; i < kLength; ++i) {
    const auto c = static_cast<char16_t>(ascii(random));
    aliases.text.push_back(coin(random) ? c : static_cast<char16_t>(c | highByte(random) << 8));
    onlyDropped.text.push_back(dropped[i % dropped.size()]);
    allKept.text.push_back(kReferenceAlphabet[i % kReferenceAlphabet.size()]);
    withNul.text.push_back(i % 3 == 0 ? u'\0' : c);
  }
  return {aliases, onlyDropped, allKept, withNul};
}

struct KernelTable {
  const char* name;
  SubstitutionTable table;
};

std::vector<KernelTable> KernelTables() {
  KernelTable upperHalf{"entries 128 to 255", {}};
  KernelTable wide{"entries from 256", {}};
  KernelTable keepsNul{"keeps NUL", AlphabetByNumber(3)->forwardTable()};
  for (int c = 0; c < 128; ++c) {
    if (!InCharacterSet(static_cast<char16_t>(c))) continue;
    upperHalf.table[c] = static_cast<char16_t>(c + 0x80);
    wide.table[c] = static_cast<char16_t>(c + 0x100);
  }
  keepsNul.table[0] = u'x';
  return {{"forward 44", AlphabetByNumber(44)->forwardTable()},
          {"backward 44", AlphabetByNumber(44)->backwardTable()},
          {"forward 1", AlphabetByNumber(1)->forwardTable()},
          {"drop everything", kDropEverything},
          upperHalf,
          wide,
          keepsNul};
}

// Every length through two vector widths and several alignments in a cache
// line, for every kind of input and table; the kernel must also stay inside its
// slack.
TEST(SubstitutionKernel, MatchesThePortableLoopAtEveryLengthAndAlignment) {
  constexpr char16_t kGuard = 0xbeef;
  constexpr std::size_t kGuardLength = 16;
  for (const KernelInput& input : KernelInputs()) {
    for (const KernelTable& table : KernelTables()) {
      for (const std::size_t start : {0, 1, 2, 3, 5, 8, 13, 16, 21, 31}) {
        for (std::size_t length = 0; length <= 140; ++length) {
          const std::u16string_view slice = std::u16string_view(input.text).substr(start, length);
          const std::size_t room = length + kernel::kOutputSlack;
          std::u16string portable(room, u'\0');
          std::u16string fast(room + kGuardLength, kGuard);
          std::u16string fused(room + kGuardLength, kGuard);
          portable.resize(kernel::SubstitutePortable(slice, table.table, portable.data()));
          const std::size_t fastLength = kernel::Substitute(slice, table.table, fast.data());
          const kernel::Substituted both =
              kernel::SubstituteWithPositionTotal(slice, table.table, fused.data());
          const std::int64_t total = kernel::PositionTotalPortable(slice);

          const std::string where = std::string(input.name) + ", " + table.name + ", " +
                                    std::to_string(start) + "+" + std::to_string(length);
          EXPECT_EQ(fast.substr(0, fastLength), portable) << where;
          EXPECT_EQ(fused.substr(0, both.length), portable) << where;
          EXPECT_EQ(both.positionTotal, total) << where;
          EXPECT_EQ(kernel::PositionTotal(slice), total) << where;
          EXPECT_EQ(fast.substr(room), std::u16string(kGuardLength, kGuard)) << where;
          EXPECT_EQ(fused.substr(room), std::u16string(kGuardLength, kGuard)) << where;
        }
      }
    }
  }
}

// A total beyond 2^31: a sum kept in 32 bits at any point would come out wrong.
TEST(SubstitutionKernel, PositionTotalOfALongText) {
  const std::size_t length = (std::size_t{1} << 25) + 7;
  const std::u16string text(length, u'~');
  const auto expected = static_cast<std::int64_t>(length) * ReferencePosition(u'~');
  EXPECT_EQ(kernel::PositionTotal(text), expected);
  std::u16string out(length + kernel::kOutputSlack, u'\0');
  EXPECT_EQ(
      kernel::SubstituteWithPositionTotal(text, AlphabetByNumber(1)->forwardTable(), out.data())
          .positionTotal,
      expected);
}

}  // namespace
}  // namespace torvane
