#include "core/substitution_solver_crib.h"

#include <algorithm>

#include "core/english_letter_model.h"
#include "core/substitution_solver_text.h"

namespace torvane::solver {

std::vector<CribFit> CribFits(std::u16string_view text, std::u16string_view crib, bool wordsDivided,
                              const FixedLetters& fixed) {
  std::vector<std::uint8_t> pattern;
  for (char16_t c : crib) {
    const int state = english::StateOf(c);
    if (state < english::kNotALetter) {
      pattern.push_back(static_cast<std::uint8_t>(state));
    } else if (wordsDivided && !pattern.empty() && pattern.back() != kGap) {
      pattern.push_back(kGap);
    }
  }
  while (!pattern.empty() && pattern.back() == kGap) pattern.pop_back();
  std::vector<CribFit> fits;
  if (pattern.empty()) return fits;

  std::vector<std::uint8_t> states;
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int state = english::StateOf(text[i]);
    if (state < english::kNotALetter) {
      states.push_back(static_cast<std::uint8_t>(state));
      offsets.push_back(i);
    } else if (wordsDivided && (states.empty() || states.back() != kGap)) {
      states.push_back(kGap);
      offsets.push_back(i);
    }
  }
  constexpr std::size_t kMaxFits = 64;
  for (std::size_t at = 0; at + pattern.size() <= states.size() && fits.size() < kMaxFits; ++at) {
    if (wordsDivided) {
      if (at > 0 && states[at - 1] != kGap) continue;
      if (at + pattern.size() < states.size() && states[at + pattern.size()] != kGap) continue;
    }
    FixedLetters mine = fixed;
    std::array<int, 26> cipherOfPlain{};
    cipherOfPlain.fill(-1);
    for (std::uint8_t c = 0; c < 26; ++c) {
      if (fixed.mask[c]) cipherOfPlain[fixed.key[c]] = c;
    }
    bool fitsHere = true;
    for (std::size_t k = 0; k < pattern.size() && fitsHere; ++k) {
      const std::uint8_t cipher = states[at + k];
      const std::uint8_t plain = pattern[k];
      if ((cipher == kGap) != (plain == kGap)) {
        fitsHere = false;
      } else if (cipher != kGap) {
        if (mine.mask[cipher]) {
          fitsHere = mine.key[cipher] == plain;
        } else if (cipherOfPlain[plain] >= 0) {
          fitsHere = false;
        } else {
          mine.mask[cipher] = true;
          mine.key[cipher] = plain;
          cipherOfPlain[plain] = cipher;
        }
      }
    }
    if (!fitsHere) continue;
    const bool seen = std::any_of(fits.begin(), fits.end(), [&](const CribFit& fit) {
      return fit.fixed.mask == mine.mask && fit.fixed.key == mine.key;
    });
    if (seen) continue;
    const std::size_t last = offsets[at + pattern.size() - 1];
    fits.push_back({CribPlacement{offsets[at], last + 1 - offsets[at]}, mine});
  }
  return fits;
}

}  // namespace torvane::solver
