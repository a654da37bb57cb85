#include "core/substitution_solver_words.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <utility>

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
  std::unordered_map<WordId, double> words;
  std::unordered_map<WordId, double> starts;
  double total = 0.0;
  for (const char* line : english::kWordCountLines) {
    std::string_view rest(line);
    while (!rest.empty()) {
      const std::size_t space = rest.find(' ');
      const std::size_t end = rest.find('\n');
      const std::string_view word = rest.substr(0, space);
      const double count = std::strtod(rest.data() + space + 1, nullptr);
      rest.remove_prefix(end + 1);
      if (word.size() > static_cast<std::size_t>(kLongestWord)) continue;
      const double used = count > 0.0 ? count : kListedWordCount;
      WordId id = 1;
      for (std::size_t k = 0; k < word.size(); ++k) {
        id = id * 27 + static_cast<WordId>(word[k] - 'a' + 1);
        if (k + 1 >= kShortestStart) starts[id] += used;
      }
      words[id] += used;
      total += used;
    }
  }
  std::size_t size = 1;
  while (size * 2 < starts.size() * 3) size *= 2;
  slots_.resize(size);
  mask_ = size - 1;
  for (const auto& [id, count] : starts) Place(id).start = CostOf(count / total);
  for (const auto& [id, count] : words) Place(id).word = CostOf(count / total);
}

const WordModel& EnglishWordModel() {
  static const WordModel model;
  return model;
}

}  // namespace torvane::solver
