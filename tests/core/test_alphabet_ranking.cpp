#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/alphabet_ranking.h"
#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "core/ranking_state_slots.h"
#include "core/ranking_trigram_costs.h"
#include "core/search_letter_codes.h"
#include "core/vector_paths.h"
#include "testing/literal_search.h"
#include "tests/support/literal_ranking.h"
#include "tests/support/narrow.h"

namespace torvane {
namespace {

using testing::LiteralRanking;
using testing::LiteralScore;
using testing::Narrow;
using testing::PortableForwardPass;

// Characters of every kind the passes meet: letters of both cases, the other
// characters of the set, and characters outside it (line breaks, tabs, the
// double quote, letters beyond ASCII).
std::u16string RandomText(std::mt19937& random, std::size_t length) {
  static constexpr std::u16string_view kPool =
      u"etaoinshrdlucmfwypvbgkjqxzETAOINSHRDLU      .,;:!?'()-0123456789\r\n\t\""
      u"\u00e9\u00fc\u00df\u0416\u03a9";
  std::u16string text;
  for (std::size_t i = 0; i < length; ++i) text += kPool[random() % kPool.size()];
  return text;
}

// English as users paste it, with line breaks, tabs, double quotes and letters
// beyond ASCII, enciphered and plain.
const std::array<std::u16string_view, 4> kEnglishTexts = {
    u"The caf\u00e9 on the corner opens at seven.\r\nAsk for \"the usual\" and\tsit by the "
    u"window; nobody will mind if you stay all morning.",
    u"If the weather holds, we shall cross the pass tomorrow and reach the valley by dusk.",
    u"Na\u00efve questions are the best ones:\r\n\r\n\t- Why is the sky blue?\r\n\t- Who "
    u"decided that?",
    u"\"Now,\" she said, \"tell me how it ends.\"",
};

void ExpectSameRanking(std::u16string_view source) {
  const std::vector<AlphabetRank> ranked = RankAlphabets(source);
  const std::vector<AlphabetRank> literal = LiteralRanking(source);
  ASSERT_EQ(ranked.size(), literal.size());
  for (std::size_t place = 0; place < literal.size(); ++place) {
    SCOPED_TRACE(::testing::Message() << "place " << place + 1 << " of " << Narrow(source));
    EXPECT_EQ(ranked[place].cipherNumber, literal[place].cipherNumber);
    // Costs are whole numbers, so the sums agree exactly in any order.
    EXPECT_EQ(ranked[place].score, literal[place].score);
    EXPECT_EQ(ranked[place].hits, literal[place].hits);
    EXPECT_EQ(ranked[place].passes, literal[place].passes);
  }
}

TEST(AlphabetRanking, MatchesTheRankingBuiltFromEveryResultInFull) {
  std::mt19937 random(8);
  for (std::size_t length : {1, 2, 3, 5, 17, 60, 301, 2000}) {
    ExpectSameRanking(RandomText(random, length));
  }
  for (std::u16string_view english : kEnglishTexts) {
    ExpectSameRanking(english);
    ExpectSameRanking(BackwardPass(english, AlphabetByNumber(52)));
    ExpectSameRanking(BackwardPass(english, AlphabetByNumber(7)));
  }
  // Few letters, so that many alphabets give the same result and tie.
  ExpectSameRanking(u"Ee \"e\"\r\n");
  // Texts whose first states come after characters outside the set.
  constexpr std::u16string_view kOutsideFirst = u"\r\n\t\"b,\r\n\r\n c\u00e9d";
  for (std::size_t length = 0; length <= kOutsideFirst.size(); ++length) {
    ExpectSameRanking(kOutsideFirst.substr(kOutsideFirst.size() - length));
  }
}

// The source is counted in blocks of 65535 characters with 16-bit counters:
// states that run on across blocks, and one trigram more often than a 16-bit
// counter holds. Each alphabet's score is checked against its full result.
TEST(AlphabetRanking, LongSourcesCountAcrossBlocks) {
  std::mt19937 random(34);
  std::u16string source = RandomText(random, 65535 - 2) + u"Th" + RandomText(random, 200);
  source += std::u16string(140000, u'e') + u"\r\n" + RandomText(random, 100);
  const std::vector<AlphabetRank> ranked = RankAlphabets(source);
  for (std::size_t place = 0; place < ranked.size(); ++place) {
    const int number = ranked[place].cipherNumber;
    EXPECT_EQ(ranked[place].score,
              ScoreResult(PortableForwardPass(source, *AlphabetByNumber(number)).text))
        << "alphabet " << number;
    if (place > 0) {
      EXPECT_GE(ranked[place - 1].score, ranked[place].score);
      if (ranked[place - 1].score == ranked[place].score) {
        EXPECT_LT(ranked[place - 1].cipherNumber, number);
      }
    }
  }
}

// The score read straight off a result matches the one written out step by
// step, and a result that holds English scores above its own cipher.
TEST(AlphabetRanking, ScoresAResultByItsLetterStates) {
  std::mt19937 random(21);
  for (std::size_t length : {0, 1, 2, 3, 4, 40, 500}) {
    const std::u16string text = RandomText(random, length);
    EXPECT_EQ(ScoreResult(text), LiteralScore(text)) << Narrow(text);
  }
  // Case and the kind of non-letter change nothing, nor do characters outside
  // the set; a line break joins the words around it, as every pass drops it.
  EXPECT_EQ(ScoreResult(u"The end, at last."), ScoreResult(u"tHE END: AT\r\n\t \"LAST!"));
  EXPECT_EQ(ScoreResult(u"at\r\nlast"), ScoreResult(u"atlast"));
  EXPECT_NE(ScoreResult(u"a b"), ScoreResult(u"a  b"));
  for (std::u16string_view english : kEnglishTexts) {
    EXPECT_GT(ScoreResult(english), ScoreResult(BackwardPass(english, AlphabetByNumber(1))))
        << Narrow(english);
  }
}

// Short English sentences, each enciphered as "Create Cipher" does: the top of
// the ranking gives it back, where "Automatic Decipher" stops at another
// alphabet, or at 71 when none passes.
TEST(AlphabetRanking, FindsTheAlphabetWhereAutomaticDecipherCannot) {
  struct Case {
    std::u16string_view plain;
    int enciphering;
    int automaticStopsAt;
  };
  for (const Case& c : {
           Case{u"Meet me by the old mill at noon.", 1, 46},
           Case{u"Meet me by the old mill at noon.", 3, 71},
           Case{u"Bring the red lantern and two ropes.", 35, 6},
           Case{u"Bring the red lantern and two ropes.", 45, 71},
           Case{u"Quick brown foxes jump over lazy dogs.", 2, 55},
           Case{u"Quick brown foxes jump over lazy dogs.", 13, 71},
           Case{u"The bridge was closed, so we went around.", 24, 70},
           Case{u"The bridge was closed, so we went around.", 62, 71},
           Case{u"Please send the report before Friday.", 68, 6},
           Case{u"Please send the report before Friday.", 70, 71},
           Case{u"Keep the key under the blue pot.", 26, 2},
           Case{u"We will sail north at first light.", 8, 1},
           Case{u"We will sail north at first light.", 30, 71},
           Case{u"Your parcel arrived this morning.", 13, 1},
           Case{u"Call me back after six.", 70, 1},
           Case{u"Call me back after six.", 25, 71},
           Case{u"Sugar, flour and eggs.", 29, 42},
           Case{u"Sugar, flour and eggs.", 11, 71},
           // Both find it.
           Case{u"Lunch is ready; come down now.", 5, 5},
       }) {
    SCOPED_TRACE(::testing::Message() << Narrow(c.plain) << " under " << c.enciphering);
    const std::u16string cipher = BackwardPass(c.plain, AlphabetByNumber(c.enciphering));
    EXPECT_EQ(SearchAlphabets(cipher).cipherNumber, c.automaticStopsAt);
    const std::vector<AlphabetRank> ranked = RankAlphabets(cipher);
    EXPECT_EQ(ranked.front().cipherNumber, c.enciphering);
    EXPECT_EQ(Narrow(ForwardPass(cipher, AlphabetByNumber(ranked.front().cipherNumber)).text),
              Narrow(c.plain));
  }
}

// With no letter every result reads alike: the scores are all equal and the
// order is that of the numbers; no alphabet has a hit, so none passes.
TEST(AlphabetRanking, TextsWithoutLettersKeepTheAlphabetsInTheirOrder) {
  for (std::u16string_view source : {
           std::u16string_view(u""),
           std::u16string_view(u"1984 - 2001: 42!"),
           std::u16string_view(u"   "),
           std::u16string_view(u"\r\n\t\"\u00e9\u00c9\u0416\"\r\n"),
       }) {
    SCOPED_TRACE(Narrow(source));
    const std::vector<AlphabetRank> ranked = RankAlphabets(source);
    ASSERT_EQ(ranked.size(), static_cast<std::size_t>(kAlphabetCount));
    for (std::size_t place = 0; place < ranked.size(); ++place) {
      EXPECT_EQ(ranked[place].cipherNumber, static_cast<int>(place) + 1);
      EXPECT_EQ(ranked[place].score, ranked.front().score);
      EXPECT_EQ(ranked[place].hits, 0);
      EXPECT_FALSE(ranked[place].passes);
    }
    EXPECT_EQ(RankedLetterCount(source), 0);
  }
  EXPECT_EQ(RankedLetterCount(u"Caf\u00e9 au lait\r\n"), 9);
}

// Each alphabet's passing mark is the one "Automatic Decipher" uses: the
// ranking marks as passing exactly the alphabets the search would accept.
TEST(AlphabetRanking, MarksAsPassingTheAlphabetTheSearchAccepts) {
  const std::u16string cipher = BackwardPass(
      u"Is there time to do it now? If you have been there, then you know.", AlphabetByNumber(33));
  const AlphabetSearchResult found = SearchAlphabets(cipher);
  int firstPassing = kAlphabetCount + 1;
  for (const AlphabetRank& rank : RankAlphabets(cipher)) {
    if (rank.passes) firstPassing = std::min(firstPassing, rank.cipherNumber);
  }
  EXPECT_EQ(firstPassing, found.cipherNumber);
  EXPECT_EQ(RankAlphabets(cipher).front().cipherNumber, 33);
}

TEST(AlphabetRanking, ResultBeginningIsTheStartOfTheFullResult) {
  std::mt19937 random(5);
  const std::u16string text = RandomText(random, 150);
  for (const std::u16string_view source :
       {std::u16string_view(text), kEnglishTexts[0], kEnglishTexts[2], std::u16string_view(u"")}) {
    for (int number : {1, 25, 26, 44, 70}) {
      const std::u16string full = PortableForwardPass(source, *AlphabetByNumber(number)).text;
      for (std::size_t length : {0, 1, 59, 60, 61, 1000}) {
        EXPECT_EQ(Narrow(ResultBeginning(source, number, length)),
                  Narrow(full.substr(0, std::min(length, full.size()))))
            << Narrow(source) << " under " << number << ", " << length << " characters";
      }
    }
  }
  // No alphabet, no result.
  EXPECT_EQ(ResultBeginning(kEnglishTexts[1], 0, 60), u"");
  EXPECT_EQ(ResultBeginning(kEnglishTexts[1], 71, 60), u"");
}

TEST(AlphabetRanking, ResultLetterCountsAreThoseOfTheFullResult) {
  std::mt19937 random(13);
  const std::u16string text = RandomText(random, 400);
  for (const std::u16string_view source :
       {std::u16string_view(text), kEnglishTexts[0], kEnglishTexts[3]}) {
    for (int number = 1; number <= kAlphabetCount; ++number) {
      std::array<std::int64_t, 26> expected{};
      for (char16_t c : PortableForwardPass(source, *AlphabetByNumber(number)).text) {
        if (c >= u'A' && c <= u'Z') ++expected[static_cast<std::size_t>(c - u'A')];
        if (c >= u'a' && c <= u'z') ++expected[static_cast<std::size_t>(c - u'a')];
      }
      EXPECT_EQ(ResultLetterCounts(source, number), expected)
          << Narrow(source) << " under " << number;
    }
  }
  EXPECT_EQ(ResultLetterCounts(kEnglishTexts[1], 0), (std::array<std::int64_t, 26>{}));
  EXPECT_EQ(ResultLetterCounts(kEnglishTexts[1], 71), (std::array<std::int64_t, 26>{}));
}

// The per-alphabet step on its own, with cost tables and renamings of every
// kind rather than the English model's: the vector loop must give exactly the
// portable loop's sum, on counts in every row and on a few scattered ones.
ranking::StateRenaming RandomRenaming(std::mt19937& random) {
  ranking::StateRenaming renamed{};
  for (std::size_t state = 0; state < english::kStateCount; ++state) {
    renamed[state] = static_cast<std::int32_t>(random() % english::kStateCount);
  }
  return renamed;
}

std::vector<std::int32_t> RandomCosts(std::mt19937& random) {
  std::vector<std::int32_t> costs(english::kTrigramCount);
  for (std::int32_t& cost : costs) cost = -static_cast<std::int32_t>(random() % (1 << 20));
  return costs;
}

ranking::TrigramCostTable CostTable(const std::vector<std::int32_t>& costs) {
  return ranking::TrigramCostTable(costs.data(), costs.size());
}

ranking::TrigramCountPart PartFrom(const std::vector<std::int64_t>& counts) {
  const ranking::TrigramCounts made = ranking::MakeTrigramCounts(counts, english::kStateCount);
  EXPECT_TRUE(made.high.rows.empty());
  return made.low;
}

std::int64_t DirectCost(const std::vector<std::int64_t>& counts,
                        const ranking::StateRenaming& renamed,
                        const std::vector<std::int32_t>& costs) {
  std::int64_t total = 0;
  for (int a = 0; a < english::kStateCount; ++a) {
    for (int b = 0; b < english::kStateCount; ++b) {
      for (int c = 0; c < english::kStateCount; ++c) {
        const std::int64_t count = counts[static_cast<std::size_t>(english::TrigramIndex(a, b, c))];
        if (count == 0) continue;
        total +=
            count * costs[static_cast<std::size_t>(english::TrigramIndex(
                        renamed[static_cast<std::size_t>(a)], renamed[static_cast<std::size_t>(b)],
                        renamed[static_cast<std::size_t>(c)]))];
      }
    }
  }
  return total;
}

TEST(RankingTrigramCosts, VectorLoopGivesThePortableSum) {
  if (FastestLoops() != Loops::Avx512)
    GTEST_SKIP() << "no AVX-512 loops in this build or processor";
  std::mt19937 random(71);
  ranking::StateRenaming identity{};
  for (std::size_t state = 0; state < english::kStateCount; ++state) {
    identity[state] = static_cast<std::int32_t>(state);
  }
  // Every row, up to the table's last (whose costs end the table), with
  // counts up to 2^24; then a few trigrams with counts up to the 2^31 limit.
  std::vector<std::int64_t> dense(english::kTrigramCount);
  for (std::int64_t& count : dense) count = random() % (1 << 24);
  std::vector<std::int64_t> sparse(english::kTrigramCount, 0);
  for (int k = 0; k < 40; ++k) {
    sparse[random() % sparse.size()] = random() % (std::uint32_t{1} << 31);
  }
  sparse[english::kTrigramCount - 1] = (std::int64_t{1} << 31) - 1;
  for (const auto& counts : {dense, sparse}) {
    const ranking::TrigramCountPart part = PartFrom(counts);
    for (int trial = 0; trial < 20; ++trial) {
      const std::vector<std::int32_t> costs = RandomCosts(random);
      const ranking::StateRenaming renamed = trial == 0 ? identity : RandomRenaming(random);
      if constexpr (kBuiltWithAvx512Loops) {
        const std::int64_t portable = ranking::PartCostPortable(part, renamed, CostTable(costs));
        EXPECT_EQ(portable, DirectCost(counts, renamed, costs));
        EXPECT_EQ(ranking::PartCostAvx512(part, renamed, CostTable(costs)), portable)
            << "trial " << trial << " of " << part.rows.size() << " rows";
      }
    }
  }
}

// Counts of 2^31 and more (texts of gigabytes) are split into 31-bit parts for
// the loops; the sum must still be the whole one.
TEST(RankingTrigramCosts, CountsBeyondThirtyOneBitsKeepTheirWholeSum) {
  std::mt19937 random(72);
  std::vector<std::int64_t> counts(english::kTrigramCount, 0);
  counts[0] = std::int64_t{1} << 31;
  counts[5] = (std::int64_t{1} << 31) - 1;
  counts[english::TrigramIndex(3, 26, 7)] = 5'000'000'123;
  counts[english::kTrigramCount - 1] = (std::int64_t{1} << 40) + 17;
  counts[english::TrigramIndex(26, 0, 26)] = 12;
  const ranking::TrigramCounts made = ranking::MakeTrigramCounts(counts, english::kStateCount);
  EXPECT_EQ(made.high.rows.size(), 3u);
  for (int trial = 0; trial < 10; ++trial) {
    const std::vector<std::int32_t> costs = RandomCosts(random);
    const ranking::StateRenaming renamed = RandomRenaming(random);
    EXPECT_EQ(ranking::TrigramCost(made, renamed, CostTable(costs)),
              DirectCost(counts, renamed, costs));
  }
}

// Codes to trigram slots, vector against portable, on lengths around the
// vectors' 32 and 64 and after every kind of two states before; neither may
// write past the codes it was given.
TEST(RankingStateSlots, VectorLoopGivesThePortableSlots) {
  if (FastestLoops() != Loops::Avx512)
    GTEST_SKIP() << "no AVX-512 loops in this build or processor";
  static constexpr std::uint8_t kSentinel = 0xEE;
  std::mt19937 random(73);
  const std::array<std::uint8_t, 3> kinds = {0, search::kCapitalFlag, 0};
  for (const std::size_t count : {0, 1, 2, 31, 32, 33, 63, 64, 65, 100, 1024}) {
    std::vector<std::uint8_t> codes(count);
    for (std::uint8_t& code : codes) {
      const std::uint32_t kind = random() % 4;
      code = kind == 3 ? search::kNonLetterCode
                       : static_cast<std::uint8_t>(kinds[kind % 3] + random() % 26);
    }
    const std::array<std::uint8_t, 2> before = {
        static_cast<std::uint8_t>(random() % (ranking::kNoState + 1)),
        static_cast<std::uint8_t>(random() % (ranking::kNoState + 1))};
    std::vector<std::uint8_t> portableStates(count + 2 + 64, kSentinel);
    std::vector<std::uint16_t> portableSlots(count + 64, kSentinel);
    std::copy(before.begin(), before.end(), portableStates.begin());
    std::vector<std::uint8_t> vectorStates = portableStates;
    std::vector<std::uint16_t> vectorSlots = portableSlots;
    ranking::StateSlotsPortable(codes.data(), count, portableStates.data(), portableSlots.data());
    if constexpr (kBuiltWithAvx512Loops) {
      ranking::StateSlotsAvx512(codes.data(), count, vectorStates.data(), vectorSlots.data());
    }
    EXPECT_EQ(vectorStates, portableStates) << count << " codes";
    EXPECT_EQ(vectorSlots, portableSlots) << count << " codes";
    if (count >= 1) {
      const std::uint8_t last = portableStates[count + 1];
      EXPECT_EQ(portableSlots[count - 1],
                (portableStates[count - 1] * ranking::kSlotRadix + portableStates[count]) *
                        ranking::kSlotRadix +
                    last);
      EXPECT_LT(last, english::kStateCount);
    }
    EXPECT_EQ(portableStates[count + 2], kSentinel);
    EXPECT_EQ(portableSlots[count], kSentinel);
  }
}

}  // namespace
}  // namespace torvane
