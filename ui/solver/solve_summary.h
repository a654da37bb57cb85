#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/substitution_key.h"

namespace torvane::ui {

// The letters A to Z of a text, either case, counted once when the dialog opens.
struct TextLetters {
  std::array<std::int64_t, 26> counts{};
  std::int64_t total = 0;
  int distinct = 0;
};

TextLetters CountLetters(std::u16string_view text);

// Whether a solve has anything to find: letters, more than one kind of them, and
// at least one the user left free.
bool HasSomethingToSolve(const TextLetters& letters, const SubstitutionKey& fixed);

// What there is to solve, in a sentence or two: the text's letters and the fixed
// ones, or why there is nothing to solve.
QString SolveSummary(std::size_t textLength, const TextLetters& letters,
                     const SubstitutionKey& fixed);

}  // namespace torvane::ui
