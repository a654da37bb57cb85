#include "core/substitution_solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "core/english_letter_model.h"
#include "core/substitution_solver_model.h"
#include "core/substitution_solver_search.h"
#include "core/substitution_solver_text.h"

namespace torvane {
namespace {

using solver::Climbed;
using solver::Climber;
using solver::kGap;
using solver::Permutation;

// A longer text decides its key from this many letters at its start.
constexpr std::size_t kMaxLetters = 4000;
// What an unknown letter costs in the score: any of the 26 alike.
const double kUnknownLetterBits = -std::log2(26.0);

struct Fixed {
  Permutation key{};
  std::array<bool, 26> mask{};
};

Fixed FixedOf(const SubstitutionKey& key) {
  Fixed fixed;
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (const auto plain = key.plainFor(static_cast<char16_t>(u'A' + c))) {
      fixed.key[c] = static_cast<std::uint8_t>(*plain - u'A');
      fixed.mask[c] = true;
    }
  }
  return fixed;
}

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The key of the result: each letter the text holds (or the user fixed), and a
// last letter when only one plain letter is left for it.
SubstitutionKey ResultKey(const Permutation& permutation, const std::array<bool, 26>& present,
                          const Fixed& fixed) {
  SubstitutionKey key;
  for (std::uint8_t c = 0; c < 26; ++c) {
    if (present[c] || fixed.mask[c]) {
      key.set(static_cast<char16_t>(u'A' + c), static_cast<char16_t>(u'A' + permutation[c]));
    }
  }
  if (key.knownCount() == 25) {
    for (std::uint8_t c = 0; c < 26; ++c) {
      if (!key.plainFor(static_cast<char16_t>(u'A' + c))) {
        key.set(static_cast<char16_t>(u'A' + c), static_cast<char16_t>(u'A' + permutation[c]));
      }
    }
  }
  return key;
}

std::array<bool, 26> LettersPresent(std::u16string_view text) {
  std::array<bool, 26> present{};
  for (char16_t c : text) {
    const int state = english::StateOf(c);
    if (state < english::kNotALetter) present[static_cast<std::size_t>(state)] = true;
  }
  return present;
}

// One solve of a read text from the fixed letters: restarts of hill climbing
// until the best key has been reached again often enough or the restarts run out.
class Search {
 public:
  Search(const solver::SolverText& text, const solver::NgramModel& model, const Fixed& fixed,
         const SolveOptions& options)
      : climber_(text, model, fixed.mask),
        fixed_(fixed),
        options_(options),
        letterCount_(std::max(1, text.letterCount)) {}

  struct Outcome {
    Climbed best;
    bool stopped = false;
  };

  Outcome Run(std::uint64_t seed, int maxRestarts, const std::array<bool, 26>& present,
              double fractionFrom, double fractionSpan) {
    Outcome outcome;
    outcome.best.cost = INT64_MIN;
    int agreeing = 0;
    for (int restart = 0; restart < maxRestarts; ++restart) {
      if (options_.stop.stop_requested()) {
        outcome.stopped = true;
        break;
      }
      std::mt19937_64 random(SplitMix(seed + static_cast<std::uint64_t>(restart)));
      // Half the restarts shake the best key so far a little, half start afresh.
      Permutation start = climber_.RandomStart(fixed_.key, random);
      if (restart % 2 == 1) start = climber_.Shaken(outcome.best.key, 2 + restart % 5, random);
      const Climbed climbed = climber_.Climb(start, options_.stop);
      if (climbed.cost > outcome.best.cost) {
        outcome.best = climbed;
        agreeing = 1;
        Report(outcome.best, present, fractionFrom + fractionSpan * (restart + 1) / maxRestarts);
      } else if (climbed.cost == outcome.best.cost) {
        ++agreeing;
      }
      if (agreeing >= 5) break;
    }
    if (options_.stop.stop_requested()) outcome.stopped = true;
    return outcome;
  }

 private:
  void Report(const Climbed& best, const std::array<bool, 26>& present, double fraction) {
    if (!options_.progress) return;
    SolveProgress progress;
    progress.fraction = std::min(1.0, fraction);
    progress.bestKey = ResultKey(best.key, present, fixed_);
    progress.bestScore = static_cast<double>(best.cost) / solver::kCostsPerBit / letterCount_;
    options_.progress(progress);
  }

  Climber climber_;
  const Fixed& fixed_;
  const SolveOptions& options_;
  int letterCount_;
};

struct CribFit {
  CribPlacement placement;
  Fixed fixed;
};

// Every place where the crib's letter pattern fits the text and agrees with the
// fixed letters, one for each key it implies.
std::vector<CribFit> CribFits(std::u16string_view text, std::u16string_view crib, bool wordsDivided,
                              const Fixed& fixed) {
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
    Fixed mine = fixed;
    std::array<int, 26> cipherOfPlain{};
    cipherOfPlain.fill(-1);
    for (std::uint8_t c = 0; c < 26; ++c) {
      if (fixed.mask[c]) cipherOfPlain[fixed.key[c]] = c;
    }
    bool fits_here = true;
    for (std::size_t k = 0; k < pattern.size() && fits_here; ++k) {
      const std::uint8_t cipher = states[at + k];
      const std::uint8_t plain = pattern[k];
      if ((cipher == kGap) != (plain == kGap)) {
        fits_here = false;
      } else if (cipher != kGap) {
        if (mine.mask[cipher]) {
          fits_here = mine.key[cipher] == plain;
        } else if (cipherOfPlain[plain] >= 0) {
          fits_here = false;
        } else {
          mine.mask[cipher] = true;
          mine.key[cipher] = plain;
          cipherOfPlain[plain] = cipher;
        }
      }
    }
    if (!fits_here) continue;
    const bool seen = std::any_of(fits.begin(), fits.end(), [&](const CribFit& fit) {
      return fit.fixed.mask == mine.mask && fit.fixed.key == mine.key;
    });
    if (seen) continue;
    const std::size_t last = offsets[at + pattern.size() - 1];
    fits.push_back({CribPlacement{offsets[at], last + 1 - offsets[at]}, mine});
  }
  return fits;
}

}  // namespace

SolveResult SolveSubstitution(std::u16string_view cipherText, const SolveOptions& options) {
  SolveResult result;
  result.wordsDivided = solver::SpacesDivideWords(cipherText);
  const Fixed fixed = FixedOf(options.fixed);
  const std::array<bool, 26> present = LettersPresent(cipherText);
  const solver::SolverText text =
      solver::ReadSolverText(cipherText, result.wordsDivided, kMaxLetters);
  const solver::NgramModel& model =
      result.wordsDivided ? solver::WordsModel() : solver::LettersModel();

  std::vector<CribFit> fits;
  if (!options.crib.empty()) {
    fits = CribFits(cipherText, options.crib, result.wordsDivided, fixed);
  }
  if (fits.empty()) fits.push_back({CribPlacement{}, fixed});
  const bool cribPlaced =
      !options.crib.empty() && !(fits.size() == 1 && fits[0].fixed.mask == fixed.mask);

  bool anyFree = false;
  for (std::uint8_t c = 0; c < 26; ++c) anyFree = anyFree || (present[c] && !fixed.mask[c]);

  Permutation bestKey{};
  std::int64_t bestCost = INT64_MIN;
  const Fixed* bestFixed = &fits.front().fixed;
  for (std::size_t f = 0; f < fits.size(); ++f) {
    const CribFit& fit = fits[f];
    Search search(text, model, fit.fixed, options);
    const int restarts = anyFree ? 200 : 1;
    const Search::Outcome outcome =
        search.Run(SplitMix(options.seed) + f * 1000003u, restarts, present,
                   static_cast<double>(f) / static_cast<double>(fits.size()),
                   1.0 / static_cast<double>(fits.size()));
    if (outcome.best.cost > bestCost) {
      bestCost = outcome.best.cost;
      bestKey = outcome.best.key;
      bestFixed = &fit.fixed;
      if (cribPlaced) result.crib = fit.placement;
    }
    if (outcome.stopped) {
      result.stopped = true;
      break;
    }
  }
  if (bestCost == INT64_MIN) {
    // Stopped before any climb ended: the fixed letters as they are.
    result.key = options.fixed;
  } else {
    result.key = ResultKey(bestKey, present, *bestFixed);
  }
  result.score = ScoreDecipherment(cipherText, result.key);
  if (options.progress) {
    options.progress(SolveProgress{1.0, result.key, result.score});
  }
  return result;
}

double ScoreDecipherment(std::u16string_view cipherText, const SubstitutionKey& key) {
  const bool wordsDivided = solver::SpacesDivideWords(cipherText);
  const solver::SolverText text = solver::ReadSolverText(cipherText, wordsDivided);
  if (text.letterCount == 0) return 0.0;
  const solver::NgramModel& model = wordsDivided ? solver::WordsModel() : solver::LettersModel();
  std::array<int, 27> plainOf{};
  for (std::uint8_t c = 0; c < 26; ++c) {
    const auto plain = key.plainFor(static_cast<char16_t>(u'A' + c));
    plainOf[c] = plain ? *plain - u'A' : -1;
  }
  plainOf[kGap] = kGap;
  double bits = 0.0;
  std::vector<std::uint8_t> known;
  for (const std::uint8_t state : text.states) {
    const int plain = plainOf[state];
    if (plain < 0) {
      bits += kUnknownLetterBits;
      known.clear();
      continue;
    }
    known.push_back(static_cast<std::uint8_t>(plain));
    const int k = std::min(static_cast<int>(known.size()), model.order);
    const std::size_t index = model.Index(known.data() + known.size() - k, k);
    const std::int32_t cost =
        k == model.order ? model.cost[index] : model.shorter[static_cast<std::size_t>(k)][index];
    bits += cost / solver::kCostsPerBit;
    if (known.size() > 64) known.erase(known.begin(), known.end() - model.order);
  }
  return bits / text.letterCount;
}

}  // namespace torvane
