#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/alphabet_ranking.h"
#include "core/cipher_alphabet.h"
#include "core/common_words.h"
#include "core/english_letter_model.h"
#include "testing/literal_search.h"

namespace torvane::testing {

// The score of a result text as the ranking defines it, written out step by
// step: fold the letters, write every other character of the set as a space,
// leave out the characters outside the set, then add up the model's cost of
// each state given the ones before it.
inline double LiteralScore(std::u16string_view result) {
  std::string folded;
  for (char16_t c : result) {
    if (c >= u'a' && c <= u'z') {
      folded += static_cast<char>(c);
    } else if (c >= u'A' && c <= u'Z') {
      folded += static_cast<char>(c - u'A' + u'a');
    } else if (InCharacterSet(c)) {
      folded += ' ';
    }
  }
  const auto state = [&](std::size_t at) {
    return folded[at] == ' ' ? english::kNotALetter : folded[at] - 'a';
  };
  const english::LetterModel& model = english::EnglishLetterModel();
  std::int64_t cost = 0;
  for (std::size_t at = 0; at < folded.size(); ++at) {
    if (at == 0) {
      cost += model.firstCost[static_cast<std::size_t>(state(0))];
    } else if (at == 1) {
      cost += model.pairCost[static_cast<std::size_t>(state(0) * english::kStateCount + state(1))];
    } else {
      cost += model.trigramCost[static_cast<std::size_t>(
          english::TrigramIndex(state(at - 2), state(at - 1), state(at)))];
    }
  }
  if (folded.empty()) return 0.0;
  return static_cast<double>(cost) / english::kCostsPerBit / static_cast<double>(folded.size());
}

// The ranking built the long way: every alphabet's result in full by the portable
// forward pass, its common words counted one by one, its score from the text,
// then a stable sort, best score first.
inline std::vector<AlphabetRank> LiteralRanking(std::u16string_view source) {
  std::vector<AlphabetRank> ranks;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    const std::u16string result = PortableForwardPass(source, *AlphabetByNumber(number)).text;
    AlphabetRank rank;
    rank.cipherNumber = number;
    rank.hits = CountCommonWords(result);
    rank.passes = rank.hits > static_cast<std::int64_t>(
                                  std::nearbyint(static_cast<double>(result.size()) / 23.0));
    rank.score = LiteralScore(result);
    ranks.push_back(rank);
  }
  std::stable_sort(ranks.begin(), ranks.end(),
                   [](const AlphabetRank& a, const AlphabetRank& b) { return a.score > b.score; });
  return ranks;
}

}  // namespace torvane::testing
