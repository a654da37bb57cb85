#pragma once

#include <cstdint>
#include <vector>

namespace torvane::solver {

// A word of up to kLongestWord letters as one number: 1, then each letter + 1
// in base 27. Longer words are not looked up.
inline constexpr int kLongestWord = 13;
using WordId = std::uint64_t;

// How likely English words are, from the counted word frequencies: the cost
// (log2 probability, thousandths of a bit) of a word once a word starts, and of
// the start of a word, for a text cut off in the middle of one. Words of the
// word list that the counted text did not hold get a small count of their own.
class WordModel {
 public:
  WordModel();

  // Nothing (0) for a word the model does not know; known words cost below 0.
  std::int32_t WordCost(WordId word) const { return Find(word).word; }
  // The same for the words that start with `letters`, together.
  std::int32_t StartCost(WordId letters) const { return Find(letters).start; }

 private:
  struct Slot {
    WordId id = 0;  // 0 marks a free slot
    std::int32_t word = 0;
    std::int32_t start = 0;
  };

  const Slot& Find(WordId id) const {
    std::size_t at = Hash(id);
    while (slots_[at].id != id && slots_[at].id != 0) at = (at + 1) & mask_;
    return slots_[at];
  }
  Slot& Place(WordId id) {
    std::size_t at = Hash(id);
    while (slots_[at].id != id && slots_[at].id != 0) at = (at + 1) & mask_;
    slots_[at].id = id;
    return slots_[at];
  }
  std::size_t Hash(WordId id) const {
    return static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 40) & mask_;
  }

  // Open addressing, at most two thirds full.
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

// Built once, when first used.
const WordModel& EnglishWordModel();

}  // namespace torvane::solver
