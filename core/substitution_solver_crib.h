#pragma once

#include <string_view>
#include <vector>

#include "core/substitution_solver.h"
#include "core/substitution_solver_search.h"

namespace torvane::solver {

// A place where the crib fits, and the fixed letters with the crib's added.
struct CribFit {
  CribPlacement placement;
  FixedLetters fixed;
};

// Every place where the crib's letter pattern fits the text (the same cipher
// letter where the crib repeats a letter, different ones elsewhere, a whole
// word where words are divided) and agrees with the fixed letters; one place
// for each key it implies, the first 64 such places at most.
std::vector<CribFit> CribFits(std::u16string_view text, std::u16string_view crib, bool wordsDivided,
                              const FixedLetters& fixed);

}  // namespace torvane::solver
