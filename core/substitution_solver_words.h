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
  // The cost of `second` right after `first`: from how often the pair was
  // counted, or else from how often `second` is used and how many different
  // words follow `first`. Nothing (0) when either word is unknown.
  std::int32_t PairCost(WordId first, WordId second) const;

 private:
  struct Slot {
    WordId id = 0;  // 0 marks a free slot
    std::int32_t word = 0;
    std::int32_t start = 0;
    // What a word that was not counted after this one costs on top of its own
    // cost; 0 for a word with no counted pairs.
    std::int32_t unseenAfter = 0;
  };
  struct PairSlot {
    WordId first = 0;  // 0 marks a free slot
    WordId second = 0;
    std::int32_t cost = 0;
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

  static std::size_t PairHash(WordId first, WordId second) {
    return static_cast<std::size_t>(
        ((first * 0x9E3779B97F4A7C15ull) ^ second) * 0xBF58476D1CE4E5B9ull >> 40);
  }
  void ReadPairs();

  // Open addressing, at most two thirds full.
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::vector<PairSlot> pairs_;
  std::size_t pairMask_ = 0;
};

// Built once, when first used.
const WordModel& EnglishWordModel();

}  // namespace torvane::solver
