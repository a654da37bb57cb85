#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <string>
#include <thread>

#include "core/substitution_key.h"
#include "core/substitution_solver.h"

namespace torvane {
namespace {

std::string Shown(std::u16string_view text) {
  return ::testing::PrintToString(std::u16string(text));
}

constexpr std::u16string_view kPlain =
    u"It was the best of times, it was the worst of times, it was the age of wisdom, it was "
    u"the age of foolishness, it was the epoch of belief, it was the epoch of incredulity.";

TEST(SolveSubstitution, SolvesAKeywordCipherOfASentence) {
  const SubstitutionKey key = KeyFromKeyword(u"zebras");
  const std::u16string cipher = EncipherWithKey(kPlain, key);
  const SolveResult result = SolveSubstitution(cipher);
  EXPECT_EQ(ApplyKey(cipher, result.key), kPlain);
  EXPECT_TRUE(result.wordsDivided);
  EXPECT_FALSE(result.stopped);
}

TEST(SolveSubstitution, EmptyAndLetterlessTextsReturnTheFixedLetters) {
  SolveOptions options;
  options.fixed.set(u'Q', u'E');
  for (const std::u16string_view text :
       {std::u16string_view(u""), std::u16string_view(u"1984, 2001!\n\t \u00e9\U0001F600")}) {
    const SolveResult result = SolveSubstitution(text, options);
    EXPECT_EQ(result.key, options.fixed) << Shown(text);
    EXPECT_FALSE(result.stopped);
  }
}

}  // namespace
}  // namespace torvane
