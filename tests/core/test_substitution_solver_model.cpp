#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/substitution_solver_model.h"
#include "core/substitution_solver_text.h"
#include "core/substitution_solver_words.h"

namespace torvane::solver {
namespace {

// The states of a context written as letters and '_' for the gap.
std::vector<std::uint8_t> StatesOf(std::string_view context) {
  std::vector<std::uint8_t> states;
  for (const char c : context) {
    states.push_back(c == '_' ? kGap : static_cast<std::uint8_t>(c - 'a'));
  }
  return states;
}

// The probabilities of every state after `context` (of order - 1 states or
// fewer), as the model gives them.
double FollowersTotal(const NgramModel& model, std::string_view context) {
  std::vector<std::uint8_t> states = StatesOf(context);
  const int k = static_cast<int>(states.size()) + 1;
  double total = 0.0;
  states.push_back(0);
  for (int next = 0; next < model.stateCount; ++next) {
    states.back() = static_cast<std::uint8_t>(next);
    const std::size_t index = model.Index(states.data(), k);
    const std::int32_t cost =
        k == model.order ? model.cost[index] : model.shorter[static_cast<std::size_t>(k)][index];
    total += std::exp2(cost / kCostsPerBit);
  }
  return total;
}

// Whatever came before, the model's next state is a distribution: seen and
// unseen contexts of the longest order and the shorter ones alike.
TEST(NgramModel, EveryContextsFollowersAddUpToOne) {
  struct Case {
    const NgramModel& model;
    std::string_view context;
  };
  const NgramModel& words = WordsModel();
  const NgramModel& letters = LettersModel();
  const NgramModel& wordQuadgrams = WordsQuadgramModel();
  const NgramModel& letterQuadgrams = LettersQuadgramModel();
  ASSERT_EQ(words.order, 5);
  ASSERT_EQ(letters.order, 5);
  ASSERT_EQ(wordQuadgrams.order, 4);
  ASSERT_EQ(letterQuadgrams.order, 4);
  const Case cases[] = {
      {words, "_the"},
      {words, "tion"},
      {words, "e_of"},
      {words, "qqxz"},
      {words, "____"},
      {words, "_th"},
      {words, "x"},
      {words, ""},
      {letters, "ther"},
      {letters, "qxzq"},
      {letters, "the"},
      {letters, "th"},
      {letters, ""},
      {wordQuadgrams, "_th"},
      {wordQuadgrams, "qxz"},
      {letterQuadgrams, "the"},
      {letterQuadgrams, "qxz"},
      {letterQuadgrams, ""},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FollowersTotal(c.model, c.context), 1.0, 0.01) << c.context;
  }
}

WordId IdOf(std::string_view word) {
  WordId id = 1;
  for (const char c : word) id = id * 27 + static_cast<WordId>(c - 'a' + 1);
  return id;
}

// A word after another costs what the pair says: less than alone after a word
// it often follows, more after one it rarely follows, and nothing for a word the
// model does not know.
TEST(WordModel, PairsWeighAWordByTheOneBefore) {
  const WordModel& words = EnglishWordModel();
  const std::int32_t the = words.WordCost(IdOf("the"));
  ASSERT_LT(the, 0);
  EXPECT_GT(words.PairCost(IdOf("of"), IdOf("the")), the);
  EXPECT_LT(words.PairCost(IdOf("the"), IdOf("the")), the);
  EXPECT_GT(words.PairCost(IdOf("in"), IdOf("order")), words.PairCost(IdOf("in"), IdOf("border")));
  EXPECT_LT(words.PairCost(IdOf("the"), IdOf("of")), words.WordCost(IdOf("of")));
  EXPECT_EQ(words.PairCost(IdOf("the"), IdOf("qzxv")), 0);
  EXPECT_EQ(words.PairCost(IdOf("qzxv"), IdOf("the")), 0);
}

}  // namespace
}  // namespace torvane::solver
