#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stop_token>
#include <string>
#include <thread>

#include "core/substitution_key.h"
#include "core/substitution_solver.h"
#include "core/substitution_solver_text.h"

namespace torvane {
namespace {

std::string Shown(std::u16string_view text) {
  return ::testing::PrintToString(std::u16string(text));
}

// Every letter of the alphabet occurs, so that a solved key is complete.
constexpr std::u16string_view kAllLetters =
    u"The quick brown fox jumps over the lazy dog. Sixty zippers were quickly picked from "
    u"the woven jute bag, and the judge gave a verdict on the whole matter before noon.";

constexpr std::u16string_view kLicence =
    u"You may convey verbatim copies of the Program's source code as you receive it, in any "
    u"medium, provided that you conspicuously and appropriately publish on each copy an "
    u"appropriate copyright notice.";

constexpr std::u16string_view kManual =
    u"When a line of input is read, the shell breaks it into words and operators, obeying "
    u"the quoting rules, and then expands each word before the command is executed.\n"
    u"Errors are reported on the standard error output, with the name of the file.";

// Names and addresses read so unlike prose that a light search settles on a
// wrong key: the solver must search such a text again.
constexpr std::u16string_view kMaintainers =
    u"Falk Hueffner <falk@debian.org> (alpha-linux) Ray Dassen <jdassen@debian.org> Jeff "
    u"Bailey <jbailey@nisa.net> (hurd-i386) Joel Baker <fenton@debian.org> (netbsd-i386) "
    u"Philip Blundell <pb@debian.org> (arm-linux)";

// The letters of a text alone, as capitals in groups of five.
std::u16string GroupsOfFive(std::u16string_view text) {
  std::u16string groups;
  int letters = 0;
  for (char16_t c : text) {
    const bool small = c >= u'a' && c <= u'z';
    if (!small && !(c >= u'A' && c <= u'Z')) continue;
    if (letters > 0 && letters % 5 == 0) groups += u' ';
    groups += small ? static_cast<char16_t>(c - u'a' + u'A') : c;
    ++letters;
  }
  return groups;
}

struct SolveCase {
  const char* name;
  std::u16string plain;
  SubstitutionKey key;  // deciphers the cipher text
  bool wordsDivided = true;

  friend void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }
};

class SolvesEnciphered : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolvesEnciphered, GivesBackThePlainText) {
  const SolveCase& c = GetParam();
  const std::u16string cipher = EncipherWithKey(c.plain, c.key);
  ASSERT_NE(cipher, c.plain);
  SolveOptions options;
  options.seed = 7;
  const SolveResult result = SolveSubstitution(cipher, options);
  EXPECT_EQ(ApplyKey(cipher, result.key), c.plain);
  EXPECT_EQ(result.wordsDivided, c.wordsDivided);
  EXPECT_FALSE(result.stopped);
  EXPECT_FALSE(result.crib.has_value());
  EXPECT_LT(result.score, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolvesEnciphered,
    ::testing::Values(
        SolveCase{"Alphabet1", std::u16string(kAllLetters), AlphabetKey(1)},
        SolveCase{"Alphabet13", std::u16string(kManual), AlphabetKey(13)},
        SolveCase{"Alphabet26", std::u16string(kLicence), AlphabetKey(26)},
        SolveCase{"Alphabet48", std::u16string(kAllLetters), AlphabetKey(48)},
        SolveCase{"Alphabet70", std::u16string(kManual), AlphabetKey(70)},
        SolveCase{"NamesAndAddresses", std::u16string(kMaintainers), AlphabetKey(41)},
        SolveCase{"KeywordZebras", std::u16string(kLicence), KeyFromKeyword(u"zebras")},
        SolveCase{"KeywordCipher", std::u16string(kManual), KeyFromKeyword(u"cipher")},
        SolveCase{"KeywordInCapitals",
                  u"ATTACK THE EAST WALL OF THE CASTLE AT DAWN, AND SEND "
                  u"WORD TO THE KING THAT THE BRIDGE HAS FALLEN BEFORE "
                  u"THE ENEMY COULD CROSS THE RIVER.",
                  KeyFromKeyword(u"Wellington")},
        SolveCase{"GroupsOfFive", GroupsOfFive(std::u16string(kManual) + std::u16string(kLicence)),
                  KeyFromKeyword(u"harlequin"), false},
        SolveCase{"RunTogether", GroupsOfFive(kLicence) + u"", KeyFromKeyword(u"monarchy"), false}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(SolveSubstitution, ASolvedAlphabetKeyIsThatAlphabet) {
  const std::u16string cipher = EncipherWithKey(kAllLetters, AlphabetKey(48));
  const SolveResult result = SolveSubstitution(cipher);
  ASSERT_TRUE(result.key.isComplete());
  EXPECT_EQ(MatchingAlphabet(result.key), 48);
}

TEST(SolveSubstitution, TheSameSeedGivesTheSameKey) {
  // Short enough that the search does not always end on the same key, so both
  // cores' trials must be counted alike each time.
  const SubstitutionKey truth = KeyFromKeyword(u"plumbing");
  const std::u16string cipher = EncipherWithKey(u"Send more money to the old bank.", truth);
  SolveOptions options;
  options.seed = 99;
  const SolveResult first = SolveSubstitution(cipher, options);
  const SolveResult second = SolveSubstitution(cipher, options);
  EXPECT_EQ(second.key, first.key);
  EXPECT_EQ(second.score, first.score);
}

TEST(SolveSubstitution, KeepsFixedLettersEvenWhereTheyAreWrong) {
  const SubstitutionKey truth = KeyFromKeyword(u"cipher");
  const std::u16string cipher = EncipherWithKey(kManual, truth);
  const char16_t cipherOfE = *truth.cipherFor(u'E');
  const char16_t cipherOfT = *truth.cipherFor(u'T');
  SolveOptions options;
  options.fixed.set(cipherOfE, u'Q');  // wrong
  options.fixed.set(cipherOfT, u'T');  // right
  const SolveResult result = SolveSubstitution(cipher, options);
  EXPECT_EQ(result.key.plainFor(cipherOfE), u'Q');
  EXPECT_EQ(result.key.plainFor(cipherOfT), u'T');

  // With right letters fixed the rest is solved around them.
  SolveOptions right;
  right.fixed.set(cipherOfE, u'E');
  right.fixed.set(cipherOfT, u'T');
  EXPECT_EQ(ApplyKey(cipher, SolveSubstitution(cipher, right).key), kManual);
}

TEST(SolveSubstitution, EveryLetterFixedReturnsThatKey) {
  const SubstitutionKey key = KeyFromKeyword(u"zebras");
  SolveOptions options;
  options.fixed = AlphabetKey(5);
  const SolveResult result = SolveSubstitution(EncipherWithKey(kLicence, key), options);
  EXPECT_EQ(result.key, options.fixed);
  EXPECT_FALSE(result.stopped);
}

TEST(SolveSubstitution, EmptyLetterlessAndOneLetterTextsReturnPromptly) {
  SolveOptions options;
  options.fixed.set(u'Q', u'E');
  for (const std::u16string_view text :
       {std::u16string_view(u""), std::u16string_view(u"1984, 2001!\n\t \u00e9\U0001F600"),
        std::u16string_view(u"  \r\n")}) {
    const SolveResult result = SolveSubstitution(text, options);
    EXPECT_EQ(result.key, options.fixed) << Shown(text);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.score, 0.0);
  }
  const SolveResult one = SolveSubstitution(u"x");
  EXPECT_EQ(one.key.knownCount(), 1);
  EXPECT_TRUE(one.key.plainFor(u'X').has_value());
}

TEST(SolveSubstitution, PlacesACribWhereItsPatternFits) {
  // Too short to solve alone; "london" fits only the second word (its double O
  // at the right places), not the six-letter words around it.
  const std::u16string plain = u"Meet me in London at seven, bring papers.";
  const SubstitutionKey key = KeyFromKeyword(u"quartz");
  const std::u16string cipher = EncipherWithKey(plain, key);
  SolveOptions options;
  options.crib = u"LONDON";
  const SolveResult result = SolveSubstitution(cipher, options);
  ASSERT_TRUE(result.crib.has_value());
  EXPECT_EQ(result.crib->offset, plain.find(u"London"));
  EXPECT_EQ(result.crib->length, 6u);
  EXPECT_EQ(ApplyKey(cipher, result.key).substr(result.crib->offset, 6), u"London");
}

TEST(SolveSubstitution, ACribThatFitsNowhereIsNotPlaced) {
  const std::u16string cipher = EncipherWithKey(kManual, KeyFromKeyword(u"quartz"));
  SolveOptions options;
  options.crib = u"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ";
  const SolveResult result = SolveSubstitution(cipher, options);
  EXPECT_FALSE(result.crib.has_value());
  EXPECT_EQ(ApplyKey(cipher, result.key), kManual);
}

TEST(SolveSubstitution, ACribInGroupsOfFiveMaySpanGroups) {
  const std::u16string plain = GroupsOfFive(kLicence);
  const SubstitutionKey key = KeyFromKeyword(u"embark");
  const std::u16string cipher = EncipherWithKey(plain, key);
  SolveOptions options;
  // Its repeated letters fit it in one place, across groups.
  options.crib = u"appropriately";
  const SolveResult result = SolveSubstitution(cipher, options);
  ASSERT_TRUE(result.crib.has_value());
  std::u16string placed =
      ApplyKey(cipher, result.key).substr(result.crib->offset, result.crib->length);
  EXPECT_NE(placed.find(u' '), std::u16string::npos);
  std::erase(placed, u' ');
  EXPECT_EQ(placed, u"APPROPRIATELY");
  EXPECT_FALSE(result.wordsDivided);
}

TEST(SolveSubstitution, AStopAskedBeforeHandReturnsAtOnce) {
  std::stop_source source;
  source.request_stop();
  SolveOptions options;
  options.stop = source.get_token();
  options.fixed.set(u'A', u'B');
  const SolveResult result =
      SolveSubstitution(EncipherWithKey(kManual, KeyFromKeyword(u"quartz")), options);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.key.plainFor(u'A'), u'B');
}

TEST(SolveSubstitution, AStopFromAnotherThreadEndsTheSolve) {
  // A long text in groups of five: a solve of some length.
  std::u16string plain;
  while (plain.size() < 60000) plain += GroupsOfFive(kManual) + u' ' + GroupsOfFive(kLicence);
  const std::u16string cipher = EncipherWithKey(plain, KeyFromKeyword(u"gravely"));
  std::stop_source source;
  std::atomic<int> reports = 0;
  SolveOptions options;
  options.stop = source.get_token();
  options.progress = [&](const SolveProgress& progress) {
    EXPECT_GE(progress.fraction, 0.0);
    EXPECT_LE(progress.fraction, 1.0);
    ++reports;
  };
  auto solving = std::async(std::launch::async, [&] { return SolveSubstitution(cipher, options); });
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  source.request_stop();
  // Only a guard against a hang; how soon it ends is measured in the benchmark.
  ASSERT_EQ(solving.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  const SolveResult result = solving.get();
  EXPECT_TRUE(result.stopped);
  EXPECT_GE(reports.load(), 1) << "the last report comes as the solve ends";
}

TEST(SolveSubstitution, ReportsProgressUpToTheEnd) {
  const std::u16string cipher = EncipherWithKey(kLicence, KeyFromKeyword(u"knight"));
  std::vector<SolveProgress> reports;
  SolveOptions options;
  options.progress = [&](const SolveProgress& progress) { reports.push_back(progress); };
  const SolveResult result = SolveSubstitution(cipher, options);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().fraction, 1.0);
  EXPECT_EQ(reports.back().bestKey, result.key);
  EXPECT_EQ(reports.back().bestScore, result.score);
}

TEST(ScoreDecipherment, TheRightKeyScoresAboveWrongAndUnknownOnes) {
  const SubstitutionKey truth = KeyFromKeyword(u"zebras");
  const std::u16string cipher = EncipherWithKey(kManual, truth);
  SubstitutionKey swapped = truth;
  swapped.set(*truth.cipherFor(u'E'), u'A');
  swapped.set(*truth.cipherFor(u'A'), u'E');
  SubstitutionKey partial = truth;
  partial.clear(*truth.cipherFor(u'E'));
  const double right = ScoreDecipherment(cipher, truth);
  EXPECT_GT(right, ScoreDecipherment(cipher, swapped));
  EXPECT_GT(right, ScoreDecipherment(cipher, partial));
  EXPECT_GT(ScoreDecipherment(cipher, partial), ScoreDecipherment(cipher, SubstitutionKey{}));
  EXPECT_EQ(ScoreDecipherment(u"", truth), 0.0);
}

struct DivisionCase {
  std::u16string_view text;
  bool divided;
};

TEST(SpacesDivideWords, TellsWordsFromGroupsAndRuns) {
  for (const DivisionCase& c : {
           DivisionCase{u"The cat sat on the mat.", true},
           DivisionCase{u"Hello", true},
           DivisionCase{u"", true},
           DivisionCase{u"ABCDE FGHIJ KLMNO PQRST UV", false},
           DivisionCase{u"ABCDE FGHIJ KLMNO P", false},
           DivisionCase{u"Those three words", true},
           DivisionCase{u"ABCD EFGH IJKL MNOP QRST", false},
           DivisionCase{u"THEQUICKBROWNFOXJUMPSOVERTHELAZYDOG", false},
           DivisionCase{u"THEQUICKBROWNFOX\nJUMPSOVERTHELAZYDOG\n", false},
           DivisionCase{u"These three words", true},
       }) {
    EXPECT_EQ(solver::SpacesDivideWords(c.text), c.divided) << Shown(c.text);
  }
}

}  // namespace
}  // namespace torvane
