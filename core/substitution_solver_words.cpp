#include "core/substitution_solver_words.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/english_word_pairs.h"
#include "core/english_words.h"
#include "core/substitution_solver_model.h"

namespace torvane::solver {
namespace {

// What a listed word the text never showed counts as.
constexpr double kListedWordCount = 0.5;
// Starts of words shorter than this are left to the n-grams.
constexpr std::size_t kShortestStart = 2;

std::int32_t CostOf(double probability) {
  return static_cast<std::int32_t>(
      std::min(-1.0, std::round(std::log2(probability) * kCostsPerBit)));
}

}  // namespace

WordModel::WordModel() {
  // Counts first, in a table of the same kind that grows as it fills.
  struct Counts {
    WordId id = 0;
    double word = 0.0;
    double start = 0.0;
  };
  std::vector<Counts> counts(1 << 16);
  std::size_t used = 0;
  const auto at = [&](WordId id) -> Counts& {
    const std::size_t mask = counts.size() - 1;
    std::size_t slot = static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    while (counts[slot].id != id && counts[slot].id != 0) slot = (slot + 1) & mask;
    if (counts[slot].id == 0) {
      counts[slot].id = id;
      ++used;
    }
    return counts[slot];
  };
  const auto grow = [&] {
    if (used * 3 < counts.size() * 2) return;
    std::vector<Counts> old(counts.size() * 2);
    old.swap(counts);
    used = 0;
    for (const Counts& entry : old) {
      if (entry.id != 0) at(entry.id) = entry;
    }
  };

  double total = 0.0;
  for (const english::WordCount& listed : english::kWordCounts) {
    const double weight = listed.count > 0 ? listed.count : kListedWordCount;
    // The word and each start of it from kShortestStart letters on: its number
    // with letters dropped from the end.
    std::size_t letters = 0;
    for (WordId rest = listed.id; rest > 1; rest /= 27) ++letters;
    WordId start = listed.id;
    for (std::size_t k = letters; k >= kShortestStart; --k, start /= 27) {
      grow();
      at(start).start += weight;
    }
    grow();
    at(listed.id).word += weight;
    total += weight;
  }
  slots_.resize(counts.size());
  mask_ = counts.size() - 1;
  for (const Counts& entry : counts) {
    if (entry.id == 0) continue;
    Slot& slot = Place(entry.id);
    if (entry.word > 0.0) slot.word = CostOf(entry.word / total);
    if (entry.start > 0.0) slot.start = CostOf(entry.start / total);
  }
  ReadPairs();
}

std::int32_t WordModel::PairCost(WordId first, WordId second) const {
  const Slot& before = Find(first);
  const std::int32_t own = Find(second).word;
  if (before.unseenAfter == 0 || own == 0) return 0;
  std::size_t at = PairHash(first, second) & pairMask_;
  while (pairs_[at].first != 0) {
    if (pairs_[at].first == first && pairs_[at].second == second) return pairs_[at].cost;
    at = (at + 1) & pairMask_;
  }
  return before.unseenAfter + own;
}

// Witten-Bell again: a first word followed `total` times by `kinds` different
// words gives a word after it (count + kinds * P(word)) / (total + kinds), with
// P(word) its share of all words. Pairs of few uses are not listed and count 0.
void WordModel::ReadPairs() {
  struct Pair {
    WordId first;
    WordId second;
    double count;
  };
  std::vector<Pair> listed;
  std::size_t next = 0;
  for (const english::WordFollowers& first : english::kWordFollowers) {
    const double count = first.total;
    const double kinds = first.kinds;
    Place(first.first).unseenAfter = CostOf(kinds / (count + kinds));
    listed.push_back({first.first, 0, count + kinds});
    for (std::uint32_t k = 0; k < first.listed; ++k, ++next) {
      const english::WordCount& second = english::kFollowingWords[next];
      listed.push_back({first.first, second.id, static_cast<double>(second.count)});
    }
  }
  std::size_t size = 1;
  while (size * 2 < listed.size() * 3) size *= 2;
  pairs_.assign(size, PairSlot{});
  pairMask_ = size - 1;
  double denominator = 1.0;
  for (const Pair& pair : listed) {
    if (pair.second == 0) {
      denominator = pair.count;
      continue;
    }
    const std::int32_t own = Find(pair.second).word;
    if (own == 0) continue;
    const double unseen = std::exp2(Find(pair.first).unseenAfter / kCostsPerBit);
    const double share = std::exp2(own / kCostsPerBit);
    std::size_t at = PairHash(pair.first, pair.second) & pairMask_;
    while (pairs_[at].first != 0) at = (at + 1) & pairMask_;
    pairs_[at] = {pair.first, pair.second, CostOf(pair.count / denominator + unseen * share)};
  }
}

const WordModel& EnglishWordModel() {
  static const WordModel model;
  return model;
}

}  // namespace torvane::solver
