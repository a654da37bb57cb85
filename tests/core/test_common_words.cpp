#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/alphabet_search.h"
#include "core/common_words.h"
#include "tests/support/narrow.h"

namespace torvane {
namespace {

using testing::Narrow;

TEST(CountCommonWords, CountsEveryWordCaseSensitivelyAndInsideLongerWords) {
  struct Case {
    std::u16string_view text;
    std::int64_t hits;
  };
  for (const Case& c : {
           Case{u"", 0},        Case{u"there", 2},  // "the" and "there"
           Case{u"then", 2},                        // "the" and "then"
           Case{u"their", 2},                       // "the" and "their"
           Case{u"been", 2},                        // "be" and "been"
           Case{u"tototo", 3},                      // every hit, not just the first
           Case{u"tothe", 2},   Case{u"THE", 0},    Case{u"The", 0},
           Case{u"If", 1},  // "If" only, not "if"
           Case{u"if", 1},      Case{u"Im", 1},     Case{u"Imam", 2},
           Case{u"OK", 1},      Case{u"ok", 1},     Case{u"Ok", 0},
           Case{u"How Now", 2}, Case{u"always", 1}, Case{u"t o", 0},  // a space breaks a word
           Case{u"th\r\ne", 0},  // so does a line break in a text that still holds one
           Case{u"isisis", 3},  Case{u"xxtoxx", 1},
       }) {
    EXPECT_EQ(CountCommonWords(c.text), c.hits) << Narrow(c.text);
  }
}

TEST(CountCommonWords, CountsEachOfTheTwentyNineWordsOnce) {
  for (const std::u16string_view word : kCommonWords) {
    // Separated by digits, each word is one hit of itself plus the hits of the
    // shorter words it holds.
    std::int64_t shorterWordsInside = 0;
    for (const std::u16string_view other : kCommonWords) {
      if (other != word && word.find(other) != std::u16string_view::npos) ++shorterWordsInside;
    }
    // Appended, not prepended: GCC 12 at -O3 takes a prepend for an overlapping copy.
    std::u16string separated = u"1";
    separated += word;
    separated += u'2';
    EXPECT_EQ(CountCommonWords(separated), 1 + shorterWordsInside) << Narrow(word);
  }
}

TEST(NeedsCount, IsTheLengthOverTwentyThreeRoundedToNearest) {
  struct Case {
    std::int64_t length;
    std::int64_t needs;
  };
  for (const Case& c :
       {Case{0, 0}, Case{11, 0}, Case{12, 1}, Case{34, 1}, Case{35, 2}, Case{57, 2}, Case{58, 3},
        Case{80, 3}, Case{81, 4}, Case{23 * 1000 - 11, 1000}, Case{23 * 1000 + 11, 1000},
        Case{std::int64_t{3'000'000'000}, 130'434'783}}) {
    EXPECT_EQ(NeedsCount(c.length), c.needs) << c.length;
  }
  for (std::int64_t length = 0; length < 5000; ++length) {
    ASSERT_EQ(NeedsCount(length), std::llround(static_cast<double>(length) / 23.0)) << length;
  }
}

}  // namespace
}  // namespace torvane
