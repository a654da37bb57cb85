#include "core/substitution_solver_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace torvane::solver {

Climber::Climber(const SolverText& text, const NgramModel& model, std::array<bool, 26> fixed)
    : text_(text), model_(model), fixed_(fixed) {
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (fixed_[c]) continue;
    (text.letterCounts[c] > 0 ? present_ : absent_).push_back(c);
  }
  std::stable_sort(present_.begin(), present_.end(), [&](std::uint8_t a, std::uint8_t b) {
    return text.letterCounts[a] > text.letterCounts[b];
  });
  const std::size_t size = text.states.size();
  const auto reach = static_cast<std::size_t>(model.order);
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t s = text.states[i];
    if (s == kGap) continue;
    std::vector<std::uint32_t>& list = touched_[s];
    for (std::size_t end = i; end < std::min(size, i + reach); ++end) {
      if (list.empty() || list.back() < end) list.push_back(static_cast<std::uint32_t>(end));
    }
  }
}

std::int32_t Climber::CostAt(const FullKey& key, std::size_t end) const {
  const std::uint8_t* states = text_.states.data();
  const auto order = static_cast<std::size_t>(model_.order);
  const auto n = static_cast<std::size_t>(model_.stateCount);
  const std::size_t count = std::min(end + 1, order);
  std::size_t index = 0;
  for (std::size_t k = end + 1 - count; k <= end; ++k) index = index * n + key[states[k]];
  return count == order ? model_.cost[index] : model_.shorter[count][index];
}

std::int64_t Climber::Cost(const Permutation& key) const {
  FullKey full{};
  std::copy(key.begin(), key.end(), full.begin());
  full[kGap] = kGap;
  std::int64_t total = 0;
  for (std::size_t end = 0; end < text_.states.size(); ++end) total += CostAt(full, end);
  return total;
}

Climbed Climber::Climb(const Permutation& start, const std::stop_token& stop) const {
  FullKey key{};
  std::copy(start.begin(), start.end(), key.begin());
  key[kGap] = kGap;
  const std::size_t size = text_.states.size();
  std::vector<std::int32_t> costs(size);
  std::int64_t total = 0;
  for (std::size_t end = 0; end < size; ++end) {
    costs[end] = CostAt(key, end);
    total += costs[end];
  }
  // Marks the positions a swap has scored, so that one both letters touch
  // counts once.
  std::vector<std::uint32_t> seen(size);
  std::uint32_t round = 0;
  std::vector<std::uint32_t> changed;
  std::vector<std::int32_t> changedCosts;

  const auto trySwap = [&](std::uint8_t x, std::uint8_t y) {
    std::swap(key[x], key[y]);
    ++round;
    changed.clear();
    changedCosts.clear();
    std::int64_t delta = 0;
    for (const std::uint8_t letter : {x, y}) {
      for (const std::uint32_t end : touched_[letter]) {
        if (seen[end] == round) continue;
        seen[end] = round;
        const std::int32_t cost = CostAt(key, end);
        delta += cost - costs[end];
        changed.push_back(end);
        changedCosts.push_back(cost);
      }
    }
    if (delta > 0) {
      for (std::size_t k = 0; k < changed.size(); ++k) costs[changed[k]] = changedCosts[k];
      total += delta;
      return true;
    }
    std::swap(key[x], key[y]);
    return false;
  };

  bool improved = true;
  while (improved && !stop.stop_requested()) {
    improved = false;
    for (std::size_t a = 0; a < present_.size() && !stop.stop_requested(); ++a) {
      const std::uint8_t x = present_[a];
      for (std::size_t b = a + 1; b < present_.size(); ++b) improved |= trySwap(x, present_[b]);
      for (const std::uint8_t y : absent_) improved |= trySwap(x, y);
    }
  }
  Climbed climbed;
  std::copy(key.begin(), key.begin() + 26, climbed.key.begin());
  climbed.cost = total;
  return climbed;
}

namespace {

// A word comes from the word model or, as any string of letters, from the
// n-grams: log2(kWordShare * P(words) + (1 - kWordShare) * P(n-grams)). The
// share matters little: 0.5 to 0.99 solve alike.
constexpr double kWordShare = 0.8;

double Mixed(std::int32_t wordCost, double letterCost) {
  static const double kWordWeight = std::log2(kWordShare) * kCostsPerBit;
  static const double kLetterWeight = std::log2(1.0 - kWordShare) * kCostsPerBit;
  const double fromLetters = letterCost + kLetterWeight;
  if (wordCost == 0) return fromLetters;
  const double fromWords = wordCost + kWordWeight;
  const double high = std::max(fromWords, fromLetters);
  const double low = std::min(fromWords, fromLetters);
  return high + std::log2(1.0 + std::exp2((low - high) / kCostsPerBit)) * kCostsPerBit;
}

}  // namespace

std::int64_t Climber::WordsCost(const Permutation& key, const WordModel& words) const {
  FullKey full{};
  std::copy(key.begin(), key.end(), full.begin());
  full[kGap] = kGap;
  const std::vector<std::uint8_t>& states = text_.states;
  double total = 0.0;
  double inWord = 0.0;
  int letters = 0;
  WordId id = 1;
  // The word before, when it was whole and short enough to look up.
  WordId before = 0;
  for (std::size_t end = 0; end < states.size(); ++end) {
    const std::int32_t cost = CostAt(full, end);
    if (states[end] != kGap) {
      inWord += cost;
      ++letters;
      id = id * 27 + full[states[end]] + 1;
      continue;
    }
    if (letters == 0) {
      total += cost;
      continue;
    }
    inWord += cost;
    std::int32_t word = 0;
    if (letters <= kLongestWord) {
      word = before != 0 ? words.PairCost(before, id) : 0;
      if (word == 0) word = words.WordCost(id);
    }
    total += Mixed(word, inWord);
    before = letters <= kLongestWord ? id : 0;
    inWord = 0.0;
    letters = 0;
    id = 1;
  }
  // A last word the text cuts off: as the start of a word.
  if (letters > 0) total += Mixed(letters <= kLongestWord ? words.StartCost(id) : 0, inWord);
  return static_cast<std::int64_t>(std::llround(total));
}

Climbed Climber::Polish(const Permutation& start, const WordModel& words,
                        const std::stop_token& stop) const {
  Climbed best{start, WordsCost(start, words)};
  bool improved = true;
  while (improved && !stop.stop_requested()) {
    improved = false;
    for (std::size_t a = 0; a < present_.size() && !stop.stop_requested(); ++a) {
      const std::uint8_t x = present_[a];
      const auto trySwap = [&](std::uint8_t y) {
        std::swap(best.key[x], best.key[y]);
        const std::int64_t cost = WordsCost(best.key, words);
        if (cost > best.cost) {
          best.cost = cost;
          improved = true;
        } else {
          std::swap(best.key[x], best.key[y]);
        }
      };
      for (std::size_t b = a + 1; b < present_.size(); ++b) trySwap(present_[b]);
      for (const std::uint8_t y : absent_) trySwap(y);
    }
  }
  return best;
}

Permutation Climber::RandomStart(const Permutation& fixedKey, std::mt19937_64& random) const {
  Permutation key = fixedKey;
  std::vector<std::uint8_t> free;
  std::array<bool, 26> taken{};
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (fixed_[c]) taken[fixedKey[c]] = true;
  }
  for (std::uint8_t p = 0; p < 26; ++p) {
    if (!taken[p]) free.push_back(p);
  }
  std::shuffle(free.begin(), free.end(), random);
  std::size_t next = 0;
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (!fixed_[c]) key[c] = free[next++];
  }
  return key;
}

Permutation Climber::Shaken(Permutation key, int swaps, std::mt19937_64& random) const {
  if (present_.empty()) return key;
  const std::size_t free = present_.size() + absent_.size();
  if (free < 2) return key;
  for (int i = 0; i < swaps; ++i) {
    const std::uint8_t x = present_[random() % present_.size()];
    const std::size_t other = random() % free;
    const std::uint8_t y =
        other < present_.size() ? present_[other] : absent_[other - present_.size()];
    std::swap(key[x], key[y]);
  }
  return key;
}

}  // namespace torvane::solver
