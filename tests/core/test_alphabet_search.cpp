#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/common_words.h"
#include "core/passes.h"
#include "core/search_hit_counter.h"
#include "core/search_word_tables.h"
#include "testing/literal_search.h"
#include "tests/support/narrow.h"

namespace torvane {
namespace {

using testing::Narrow;

struct Expected {
  std::u16string_view source;
  std::int32_t cipherNumber;
  std::int64_t needsCount;
  std::int64_t matchCount;
  std::int64_t positionTotal;
  std::u16string_view text;
};

void ExpectSearch(const Expected& expected) {
  const AlphabetSearchResult found = SearchAlphabets(expected.source);
  EXPECT_EQ(found.cipherNumber, expected.cipherNumber) << Narrow(expected.source);
  EXPECT_EQ(found.needsCount, expected.needsCount) << Narrow(expected.source);
  EXPECT_EQ(found.matchCount, expected.matchCount) << Narrow(expected.source);
  EXPECT_EQ(found.positionTotal, expected.positionTotal) << Narrow(expected.source);
  EXPECT_EQ(Narrow(found.text), Narrow(expected.text)) << Narrow(expected.source);
}

TEST(AlphabetSearch, StopsAtTheFirstAlphabetWithMoreHitsThanNeeded) {
  for (const Expected& c : {
           Expected{u"qlqeb", 3, 0, 2, 64 + 59 + 64 + 52 + 49, u"tothe"},
           Expected{u"tothe", 1, 0, 1, 67 + 62 + 67 + 55 + 52, u"upuif"},  // "if"
           Expected{u"A", 71, 0, 0, 1, u""}, Expected{u"a", 71, 0, 0, 48, u""},
           Expected{u"", 71, 0, 0, 0, u""},
           Expected{u"\r\n\t\"\u00e9\"", 71, 0, 0, 0, u""},  // nothing of the set
           Expected{u"ql\r\nqe\tb", 3, 0, 2, 64 + 59 + 64 + 52 + 49, u"tothe"},  // one line
       }) {
    ExpectSearch(c);
  }
}

// Sources whose result under alphabet 1 (the first tried) has a given length and
// number of hits; digits never change and never hit.
TEST(AlphabetSearch, TheThresholdGrowsWithTheResultLength) {
  struct Case {
    std::u16string_view plainUnderAlphabet1;
    bool passesAtAlphabet1;
  };
  for (const Case& c : {
           Case{u"to000000000", true},                           // 11 characters, one hit
           Case{u"to0000000000", false},                         // 12 need two
           Case{u"tobe00000000", true},                          // 12 with two
           Case{u"tobe000000000000000000000000000000", true},    // 34 with two
           Case{u"tobe0000000000000000000000000000000", false},  // 35 need three
       }) {
    const std::u16string source = BackwardPass(c.plainUnderAlphabet1, AlphabetByNumber(1));
    const AlphabetSearchResult found = SearchAlphabets(source);
    EXPECT_EQ(found.cipherNumber == 1, c.passesAtAlphabet1) << Narrow(c.plainUnderAlphabet1);
    EXPECT_EQ(found.cipherNumber, testing::LiteralSearch(source).cipherNumber);
  }
}

constexpr std::u16string_view kParagraph =
    u"When the ship came into the harbour at dawn, there were only a few people on the "
    u"quay.\r\nSome of them had been waiting all night, and they looked tired and cold. \"Is it "
    u"them?\" asked a small boy.";

// A text enciphered with alphabet n comes back at n, unless an earlier alphabet
// already finds enough common words in its own result.
TEST(AlphabetSearch, FindsTheAlphabetACipherWasMadeWith) {
  struct Case {
    int madeWith;
    int stopsAt;
  };
  for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{12, 12}, Case{13, 13}, Case{25, 25},
                        Case{26, 13}, Case{27, 27}, Case{35, 6}, Case{40, 40}, Case{45, 45},
                        Case{47, 12}, Case{58, 58}, Case{62, 2}, Case{69, 8}, Case{70, 70}}) {
    const std::u16string cipher = BackwardPass(kParagraph, AlphabetByNumber(c.madeWith));
    const AlphabetSearchResult found = SearchAlphabets(cipher);
    const AlphabetSearchResult oracle = testing::LiteralSearch(cipher);
    EXPECT_EQ(found.cipherNumber, c.stopsAt) << "made with " << c.madeWith;
    EXPECT_EQ(found.cipherNumber, oracle.cipherNumber) << "made with " << c.madeWith;
    EXPECT_EQ(found.matchCount, oracle.matchCount) << "made with " << c.madeWith;
    EXPECT_EQ(found.needsCount, oracle.needsCount) << "made with " << c.madeWith;
    EXPECT_EQ(found.positionTotal, oracle.positionTotal) << "made with " << c.madeWith;
    EXPECT_EQ(found.text, oracle.text) << "made with " << c.madeWith;
    if (c.madeWith == c.stopsAt) {
      EXPECT_EQ(Narrow(found.text), Narrow(ForwardPass(cipher, AlphabetByNumber(c.madeWith)).text));
    }
  }
}

// Texts made to be hard on the counter: common words seen through random
// alphabets (so that many alphabets have hits), stray letters of both cases, and
// characters the passes drop (line breaks, tabs, quotes, non-ASCII characters,
// some whose low byte is a letter) between the letters of a word.
std::u16string AwkwardText(std::mt19937& random, std::size_t pieces) {
  constexpr std::u16string_view kDropped[] = {u"\r\n",   u"\t",     u"\"",   u"\u00e9", u"\u0416",
                                              u"\u0141", u"\u2074", u"\x7f", u"\x01"};
  constexpr std::u16string_view kBreaks[] = {u" ", u".", u", ", u"0", u"'", u"~"};
  const auto pick = [&](auto size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  std::u16string text;
  for (std::size_t piece = 0; piece < pieces; ++piece) {
    switch (pick(6)) {
      case 0:
      case 1:
      case 2: {
        const std::u16string_view word = kCommonWords[pick(kCommonWords.size())];
        const CipherAlphabet* alphabet = AlphabetByNumber(static_cast<int>(pick(70)) + 1);
        for (const char16_t c : BackwardPass(word, alphabet)) {
          text += c;
          if (pick(8) == 0) text += kDropped[pick(std::size(kDropped))];
        }
        break;
      }
      case 3:
        text += static_cast<char16_t>((pick(2) == 0 ? u'a' : u'A') + pick(26));
        break;
      case 4:
        text += kBreaks[pick(std::size(kBreaks))];
        break;
      default:
        text += kDropped[pick(std::size(kDropped))];
    }
  }
  return text;
}

void ExpectSameCounts(std::u16string_view source,
                      const std::array<std::int64_t, kAlphabetCount>& literal) {
  const auto resultLength =
      static_cast<std::int64_t>(ForwardPass(source, AlphabetByNumber(1)).text.size());
  for (const Loops loops : {FastestLoops(), Loops::Portable}) {
    const search::AlphabetHits fast = search::CountHitsOfEveryAlphabet(source, loops);
    EXPECT_EQ(fast.resultLength, resultLength);
    for (int n = 1; n <= kAlphabetCount; ++n) {
      EXPECT_EQ(fast.hits[static_cast<std::size_t>(n - 1)],
                literal[static_cast<std::size_t>(n - 1)])
          << "alphabet " << n << (loops == Loops::Avx512 ? " avx512" : " portable");
    }
  }
}

void ExpectSameCountsAsTheLiteralSearch(std::u16string_view source) {
  ExpectSameCounts(source, testing::LiteralHitsOfEveryAlphabet(source));
}

TEST(AlphabetHitCount, MatchesTheLiteralCountForEveryAlphabet) {
  std::mt19937 random(20240611);
  for (const std::size_t pieces : {0, 1, 2, 3, 5, 8, 13, 40, 100, 300}) {
    for (int round = 0; round < 20; ++round) {
      const std::u16string text = AwkwardText(random, pieces);
      SCOPED_TRACE(Narrow(text));
      ExpectSameCountsAsTheLiteralSearch(text);
    }
  }
}

// Long enough to cross the counter's internal blocks many times, at every offset.
TEST(AlphabetHitCount, MatchesTheLiteralCountOnLongTexts) {
  std::mt19937 random(7);
  ExpectSameCountsAsTheLiteralSearch(AwkwardText(random, 30000));
  std::u16string english;
  while (english.size() < 40000) english += kParagraph;
  ExpectSameCountsAsTheLiteralSearch(english);
  ExpectSameCountsAsTheLiteralSearch(BackwardPass(english, AlphabetByNumber(44)));
}

std::u16string Repeated(std::u16string_view unit, std::size_t times) {
  std::u16string text;
  text.reserve(unit.size() * times);
  for (std::size_t k = 0; k < times; ++k) text += unit;
  return text;
}

// The literal count of a stretch repeated `times` times. A hit depends on the
// text from its first letter to seven characters of the set on, so every
// repeat after the first few adds the same hits: the count is linear in the
// repeats from there. Counted literally on 8, 9 and 10 repeats (a stretch holds
// a character of the set), checked to be linear, and carried on.
std::array<std::int64_t, kAlphabetCount> LiteralHitsOfRepeats(std::u16string_view unit,
                                                              std::size_t times) {
  constexpr std::size_t kFew = 8;
  const auto at = [&](std::size_t repeats) {
    return testing::LiteralHitsOfEveryAlphabet(Repeated(unit, repeats));
  };
  const auto few = at(kFew);
  const auto next = at(kFew + 1);
  const auto after = at(kFew + 2);
  std::array<std::int64_t, kAlphabetCount> hits{};
  for (std::size_t n = 0; n < hits.size(); ++n) {
    const std::int64_t perRepeat = next[n] - few[n];
    EXPECT_EQ(after[n] - next[n], perRepeat) << "alphabet " << n + 1;
    hits[n] = few[n] + perRepeat * static_cast<std::int64_t>(times - kFew);
  }
  return hits;
}

// One stretch repeated until single counters have wrapped around several times
// (each position adds to one counter), in plain and under other alphabets. A
// stretch takes its busiest counter at least once, so 2^16 + 1 repeats wrap
// that counter twice, and the counts are looked at many times on the way; a
// stretch of few counted positions ("to 0.0...") has its looks made by the
// positions alone.
TEST(AlphabetHitCount, StaysExactWhenOneCounterTakesMostPositions) {
  constexpr std::size_t kRepeats = 2 * search::kCountModulus + 1;
  struct Case {
    std::u16string_view unit;
    int madeWith;  // 0: as it stands
  };
  for (const Case& c : {Case{u"to", 0}, Case{u"then", 0}, Case{u"OK", 0}, Case{u"always ", 0},
                        Case{u"Im", 7}, Case{u"there", 45}, Case{u"a", 0}, Case{u"theirHow", 31},
                        Case{u"IFIf", 0}, Case{u"OK If", 12}, Case{u"to 0.0.0.0.0.0", 0}}) {
    const std::u16string unit = c.madeWith == 0
                                    ? std::u16string(c.unit)
                                    : BackwardPass(c.unit, AlphabetByNumber(c.madeWith));
    SCOPED_TRACE(Narrow(c.unit));
    ExpectSameCounts(Repeated(unit, kRepeats), LiteralHitsOfRepeats(unit, kRepeats));
  }
}

// The inverse image of every word under every alphabet, with its letters' case
// changed in every way that keeps a counted pair shape or leaves it (so that a
// capital-capital pair sits beside the capital-small pair with the same letters).
TEST(AlphabetHitCount, TellsCasesOfTheSameLettersApart) {
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
  const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  for (int n = 1; n <= kAlphabetCount; ++n) {
    std::u16string text;
    for (const std::u16string_view word : kCommonWords) {
      const std::u16string image = BackwardPass(word, AlphabetByNumber(n));
      for (int variant = 0; variant < 8; ++variant) {
        std::u16string changed = image;
        for (std::size_t k = 0; k < changed.size(); ++k) {
          const bool makeUpper = ((variant >> std::min<std::size_t>(k, 2)) & 1) != 0;
          changed[k] = makeUpper ? upper(changed[k]) : lower(changed[k]);
        }
        text += changed;
        text += variant % 3 == 0 ? u" " : u"";
      }
      text += image;
    }
    SCOPED_TRACE(n);
    ExpectSameCountsAsTheLiteralSearch(text);
  }
}

TEST(AlphabetHitCount, CountsEveryWordUnderEveryAlphabet) {
  for (int n = 1; n <= kAlphabetCount; ++n) {
    for (const std::u16string_view word : kCommonWords) {
      const std::u16string source = BackwardPass(word, AlphabetByNumber(n));
      const search::AlphabetHits fast = search::CountHitsOfEveryAlphabet(source);
      EXPECT_EQ(fast.hits[static_cast<std::size_t>(n - 1)], CountCommonWords(word))
          << "alphabet " << n << " word " << Narrow(word);
    }
  }
}

}  // namespace
}  // namespace torvane
