#include "core/substitution_solver_text.h"

#include "core/character_class.h"
#include "core/english_letter_model.h"

namespace torvane::solver {

bool SpacesDivideWords(std::u16string_view text) {
  std::vector<std::size_t> lengths;
  std::size_t run = 0;
  std::size_t letters = 0;
  for (char16_t c : text) {
    if (IsLetter(c)) {
      ++run;
      ++letters;
    } else if (run > 0) {
      lengths.push_back(run);
      run = 0;
    }
  }
  if (run > 0) lengths.push_back(run);
  if (lengths.empty()) return true;
  // English words average under six letters; runs this long are not words.
  if (letters >= 15 && letters > 9 * lengths.size()) return false;
  // Groups: every run but the last of one length (the last may be shorter).
  const std::size_t group = lengths.front();
  bool equal = true;
  for (std::size_t i = 0; i + 1 < lengths.size(); ++i) equal = equal && lengths[i] == group;
  equal = equal && lengths.back() <= group;
  if (equal && ((lengths.size() >= 4 && group >= 3) || (lengths.size() >= 6 && group >= 2))) {
    return false;
  }
  return true;
}

SolverText ReadSolverText(std::u16string_view text, bool wordsDivided, std::size_t maxLetters) {
  SolverText read;
  read.wordsDivided = wordsDivided;
  read.states.reserve(std::min(text.size(), maxLetters * 2) + 1);
  if (wordsDivided) read.states.push_back(kGap);
  for (; read.end < text.size(); ++read.end) {
    const int state = english::StateOf(text[read.end]);
    if (state < english::kNotALetter) {
      if (static_cast<std::size_t>(read.letterCount) >= maxLetters) break;
      read.states.push_back(static_cast<std::uint8_t>(state));
      ++read.letterCounts[static_cast<std::size_t>(state)];
      ++read.letterCount;
    } else if (wordsDivided && read.states.back() != kGap) {
      read.states.push_back(kGap);
    }
  }
  return read;
}

}  // namespace torvane::solver
