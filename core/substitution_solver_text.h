#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace torvane::solver {

inline constexpr std::uint8_t kGap = 26;

// Whether the text's spaces divide words: false for letters in groups of equal
// length (five, as puzzles print them) or run together with few gaps.
bool SpacesDivideWords(std::u16string_view text);

// A cipher text as the solver reads it: its letters 0 to 25, case folded, and,
// where spaces divide words, kGap for each run of other characters between two
// words (and one before the first). Letters alone otherwise.
struct SolverText {
  std::vector<std::uint8_t> states;
  bool wordsDivided = true;
  // How often each cipher letter occurs in `states`.
  std::array<int, 26> letterCounts{};
  int letterCount = 0;
  // Where in the text (UTF-16 units) the reading ended.
  std::size_t end = 0;
};

// At most `maxLetters` letters from the start of the text: a longer text decides
// its key from a part, which keeps a solve on a long text as quick.
SolverText ReadSolverText(std::u16string_view text, bool wordsDivided,
                          std::size_t maxLetters = SIZE_MAX);

}  // namespace torvane::solver
