#include "core/substitution_solver_words.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "core/english_words.h"
#include "core/substitution_solver_model.h"

namespace torvane::solver {
namespace {

// What a listed word the text never showed counts as.
constexpr double kListedWordCount = 0.5;

}  // namespace

WordModel::WordModel() {
  std::vector<std::pair<WordId, double>> counts;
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
      WordId id = 1;
      for (const char c : word) id = id * 27 + static_cast<WordId>(c - 'a' + 1);
      const double used = count > 0.0 ? count : kListedWordCount;
      counts.emplace_back(id, used);
      total += used;
    }
  }
  costs_.reserve(counts.size());
  for (const auto& [id, count] : counts) {
    costs_[id] = static_cast<std::int32_t>(
        std::min(-1.0, std::round(std::log2(count / total) * kCostsPerBit)));
  }
}

const WordModel& EnglishWordModel() {
  static const WordModel model;
  return model;
}

}  // namespace torvane::solver
