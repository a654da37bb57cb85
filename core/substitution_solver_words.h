#pragma once

#include <cstdint>
#include <unordered_map>

namespace torvane::solver {

// A word of up to kLongestWord letters as one number: 1, then each letter + 1
// in base 27. Longer words are not looked up.
inline constexpr int kLongestWord = 13;
using WordId = std::uint64_t;

// How likely English words are, from the counted word frequencies: the cost
// (log2 probability, thousandths of a bit) of a word once a word starts. Words
// of the word list that the text did not hold get a small count of their own.
class WordModel {
 public:
  WordModel();
  // Nothing (0) for a word the model does not know; known words cost below 0.
  std::int32_t Cost(WordId word) const {
    const auto found = costs_.find(word);
    return found == costs_.end() ? 0 : found->second;
  }

 private:
  std::unordered_map<WordId, std::int32_t> costs_;
};

// Built once, when first used.
const WordModel& EnglishWordModel();

}  // namespace torvane::solver
