#include "core/substitution_solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/english_letter_model.h"
#include "core/substitution_solver_crib.h"
#include "core/substitution_solver_model.h"
#include "core/substitution_solver_search.h"
#include "core/substitution_solver_text.h"
#include "core/substitution_solver_words.h"

namespace torvane {
namespace {

using solver::Climbed;
using solver::Climber;
using solver::CribFit;
using Fixed = solver::FixedLetters;
using solver::kGap;
using solver::Permutation;

// A longer text decides its key from this many letters at its start.
constexpr std::size_t kMaxLetters = 2000;
// How many of the best keys the n-grams find are climbed again with words.
constexpr std::size_t kPolished = 8;
// A short text's polished key is kicked (a few random swaps) and polished again
// this many times: a swap at a time cannot leave a key whose two wrong letters
// read better together than either alone ("How tried" for "You tried"). A
// longer text's words decide such letters anyway.
constexpr int kPolishKicks = 20;
constexpr int kKickedPolishLetters = 120;
// Texts of this many letters or more are searched on quadgrams.
constexpr int kFiveGramSearchLetters = 100;
// A text whose best key still reads worse than this (log2 probability a letter,
// on the full model; prose reads near -2.3) is searched again, harder: names,
// addresses and code read so unlike prose that the first search can settle on
// a wrong key that a few trials happened to agree on.
constexpr double kHardBitsPerLetter = -3.5;
// A crib that fits in more places is solved in full from this many of them.
constexpr std::size_t kFullCribSolves = 3;
// What an unknown letter costs in the score: any of the 26 alike.
const double kUnknownLetterBits = -std::log2(26.0);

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

// How hard to search: trials of hill climbing, each a climb from a random key
// and then kicks (a few random swaps of its best key and a climb again). Short
// texts need many kicks to find their best key; long ones find it at once and
// cost more a climb.
struct Effort {
  int kicks = 20;
  int maxTrials = 12;
  // Trials that must reach the best key before the search ends early.
  int agreeing = 2;
};

Effort EffortFor(int letters) {
  if (letters < 60) return {100, 30, 3};
  if (letters < 120) return {60, 30, 3};
  return {20, 12, 2};
}

// The second search, for a text whose first key reads badly.
Effort HardEffortFor(int letters) {
  if (letters < 60) return {150, 60, 4};
  return {60, 30, 3};
}

// One solve of a read text from the fixed letters, on both cores. The result
// depends on the seed alone, not on which thread ran which trial: trial r runs
// on a random stream of its own, and the search ends after the first trials
// (in order) that meet the rule for ending early.
class Search {
 public:
  Search(const solver::SolverText& text, const solver::NgramModel& model, const Fixed& fixed,
         const SolveOptions& options, Effort effort)
      : climber_(text, model, fixed.mask),
        fixed_(fixed),
        options_(options),
        effort_(effort),
        letterCount_(std::max(1, text.letterCount)),
        results_(static_cast<std::size_t>(effort.maxTrials)) {}

  struct Outcome {
    Climbed best;
    // The best distinct keys the counted trials reached, best first.
    std::vector<Climbed> candidates;
    bool stopped = false;
  };

  Outcome Run(std::uint64_t seed, const std::array<bool, 26>& present) {
    seed_ = seed;
    present_ = &present;
    const std::stop_callback onStop(options_.stop, [this] { stopAll_.request_stop(); });
    {
      std::jthread helper([this] { Work(false); });
      Work(true);
    }
    Outcome outcome;
    outcome.stopped = options_.stop.stop_requested();
    outcome.best = best_;
    if (outcome.stopped) {
      // Whatever was reached, counted or not.
      for (const auto& result : results_) {
        if (result && result->cost > outcome.best.cost) outcome.best = *result;
      }
      for (const Climbed& result : cutShort_) {
        if (result.cost > outcome.best.cost) outcome.best = result;
      }
    }
    for (int trial = 0; trial < counted_; ++trial) {
      const Climbed& result = *results_[static_cast<std::size_t>(trial)];
      const bool seen = std::any_of(outcome.candidates.begin(), outcome.candidates.end(),
                                    [&](const Climbed& c) { return c.cost == result.cost; });
      if (!seen) outcome.candidates.push_back(result);
    }
    std::sort(outcome.candidates.begin(), outcome.candidates.end(),
              [](const Climbed& a, const Climbed& b) { return a.cost > b.cost; });
    return outcome;
  }

 private:
  Climbed Trial(int trial, const std::stop_token& stop) const {
    std::mt19937_64 random(SplitMix(seed_ ^ SplitMix(static_cast<std::uint64_t>(trial))));
    Climbed best = climber_.Climb(climber_.RandomStart(fixed_.key, random), stop);
    for (int kick = 0; kick < effort_.kicks && !stop.stop_requested(); ++kick) {
      const Climbed next = climber_.Climb(climber_.Shaken(best.key, 2 + kick % 3, random), stop);
      if (next.cost >= best.cost) best = next;
    }
    return best;
  }

  void Work(bool reports) {
    const std::stop_token stop = stopAll_.get_token();
    std::int64_t reported = INT64_MIN;
    while (true) {
      int trial = 0;
      {
        const std::scoped_lock lock(mutex_);
        if (done_ || next_ >= effort_.maxTrials) break;
        trial = next_++;
      }
      const Climbed climbed = Trial(trial, stop);
      Climbed best;
      int counted = 0;
      {
        const std::scoped_lock lock(mutex_);
        if (!stop.stop_requested()) {
          results_[static_cast<std::size_t>(trial)] = climbed;
          Advance();
        } else if (!done_) {
          // The user stopped: what this trial reached still counts then.
          cutShort_.push_back(climbed);
        }
        best = best_;
        counted = counted_;
      }
      if (stop.stop_requested()) break;
      if (reports && best.cost > reported) {
        reported = best.cost;
        Report(best, static_cast<double>(counted) / effort_.maxTrials);
      }
    }
  }

  // Counts the finished trials in order and decides whether to end.
  void Advance() {
    while (counted_ < effort_.maxTrials && results_[static_cast<std::size_t>(counted_)]) {
      const Climbed& result = *results_[static_cast<std::size_t>(counted_)];
      ++counted_;
      if (result.cost > best_.cost) {
        best_ = result;
        agreeing_ = 1;
      } else if (result.cost == best_.cost) {
        ++agreeing_;
      }
      if (agreeing_ >= effort_.agreeing || counted_ == effort_.maxTrials) {
        done_ = true;
        stopAll_.request_stop();
        return;
      }
    }
  }

  void Report(const Climbed& best, double fraction) const {
    if (!options_.progress) return;
    SolveProgress progress;
    progress.fraction = std::min(1.0, fraction);
    progress.bestKey = ResultKey(best.key, *present_, fixed_);
    progress.bestScore = static_cast<double>(best.cost) / solver::kCostsPerBit / letterCount_;
    options_.progress(progress);
  }

  Climber climber_;
  const Fixed& fixed_;
  const SolveOptions& options_;
  Effort effort_;
  int letterCount_;
  std::uint64_t seed_ = 0;
  const std::array<bool, 26>* present_ = nullptr;

  std::stop_source stopAll_;
  std::mutex mutex_;
  std::vector<std::optional<Climbed>> results_;
  std::vector<Climbed> cutShort_;
  int next_ = 0;
  int counted_ = 0;
  bool done_ = false;
  Climbed best_{{}, INT64_MIN};
  int agreeing_ = 0;
};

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
  // A longer text is searched on quadgrams: they find its key as surely, and
  // their smaller table is quicker to read. Its best keys are then compared
  // on the 5-grams (and the words).
  const bool quadgramSearch = text.letterCount >= kFiveGramSearchLetters;
  const solver::NgramModel& searchModel = !quadgramSearch       ? model
                                          : result.wordsDivided ? solver::WordsQuadgramModel()
                                                                : solver::LettersQuadgramModel();

  std::vector<CribFit> fits;
  if (!options.crib.empty()) {
    fits = solver::CribFits(cipherText, options.crib, result.wordsDivided, fixed);
  }
  const bool cribFits = !fits.empty();
  if (!cribFits) fits.push_back({CribPlacement{}, fixed});

  bool anyFree = false;
  for (std::uint8_t c = 0; c < 26; ++c) anyFree = anyFree || (present[c] && !fixed.mask[c]);

  // `thorough` (not for a quick look): search a badly reading result once more,
  // and kick a short text's polished key.
  const auto solveFrom = [&](std::size_t f, const Effort& effort, bool thorough) {
    Search search(text, searchModel, fits[f].fixed, options, effort);
    Search::Outcome outcome = search.Run(SplitMix(options.seed) + f * 1000003u, present);
    std::size_t polishing = kPolished;
    if (thorough && !outcome.stopped) {
      const Climber judge(text, model, fits[f].fixed.mask);
      const std::int64_t first = judge.Cost(outcome.best.key);
      const double bits = static_cast<double>(first) / solver::kCostsPerBit / text.letterCount;
      if (bits < kHardBitsPerLetter) {
        // Quietly: the dialog has shown the first search's progress already.
        SolveOptions quiet = options;
        quiet.progress = nullptr;
        Search hard(text, model, fits[f].fixed, quiet, HardEffortFor(text.letterCount));
        Search::Outcome harder = hard.Run(SplitMix(options.seed ^ 0x5EED) + f * 1000003u, present);
        outcome.stopped = harder.stopped;
        if (harder.best.cost > first) outcome.best = harder.best;
        // Both searches' keys are worth polishing with words.
        harder.candidates.resize(std::min(harder.candidates.size(), kPolished));
        outcome.candidates.resize(std::min(outcome.candidates.size(), kPolished));
        outcome.candidates.insert(outcome.candidates.begin(), harder.candidates.begin(),
                                  harder.candidates.end());
        polishing = outcome.candidates.size();
      }
    }
    if (!result.wordsDivided && quadgramSearch && !outcome.stopped) {
      // Letters alone have no words to polish with: the best few keys are
      // climbed again on the 5-grams.
      const Climber climber(text, model, fits[f].fixed.mask);
      Climbed best{{}, INT64_MIN};
      const std::size_t count = std::min(outcome.candidates.size(), polishing);
      for (std::size_t c = 0; c < count; ++c) {
        const Climbed mine = climber.Climb(outcome.candidates[c].key, options.stop);
        if (mine.cost > best.cost) best = mine;
      }
      if (count > 0) outcome.best = best;
    }
    if (result.wordsDivided && !outcome.stopped) {
      // The n-grams alone often like a near miss ("carranty") a little better:
      // the best few keys are climbed again with the words scored.
      const solver::WordModel& words = solver::EnglishWordModel();
      const Climber climber(text, model, fits[f].fixed.mask);
      Climbed polished{{}, INT64_MIN};
      const std::size_t count = std::min(outcome.candidates.size(), polishing);
      for (std::size_t c = 0; c < count; ++c) {
        const Climbed mine = climber.Polish(outcome.candidates[c].key, words, options.stop);
        if (mine.cost > polished.cost) polished = mine;
      }
      const int kicks = thorough && text.letterCount < kKickedPolishLetters ? kPolishKicks : 0;
      std::mt19937_64 random(SplitMix(options.seed ^ 0x90115u) + f);
      for (int kick = 0; count > 0 && kick < kicks && !options.stop.stop_requested(); ++kick) {
        const Permutation shaken = climber.Shaken(polished.key, 2 + kick % 2, random);
        const Climbed mine = climber.Polish(shaken, words, options.stop);
        if (mine.cost > polished.cost) polished = mine;
      }
      if (count > 0) outcome.best = polished;
    }
    return outcome;
  };

  const Effort effort = anyFree ? EffortFor(text.letterCount) : Effort{0, 1, 1};
  // A crib that fits in many places: a quick solve from each, then a full one
  // from the few that read best.
  std::vector<std::size_t> chosen(fits.size());
  for (std::size_t f = 0; f < fits.size(); ++f) chosen[f] = f;
  if (fits.size() > kFullCribSolves && anyFree) {
    std::vector<std::int64_t> quick(fits.size(), INT64_MIN);
    for (std::size_t f = 0; f < fits.size() && !options.stop.stop_requested(); ++f) {
      quick[f] = solveFrom(f, Effort{10, 2, 1}, false).best.cost;
    }
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](std::size_t a, std::size_t b) { return quick[a] > quick[b]; });
    chosen.resize(kFullCribSolves);
  }

  Permutation bestKey{};
  std::int64_t bestCost = INT64_MIN;
  const Fixed* bestFixed = &fits.front().fixed;
  for (const std::size_t f : chosen) {
    if (options.stop.stop_requested()) {
      result.stopped = true;
      break;
    }
    const Search::Outcome outcome = solveFrom(f, effort, anyFree);
    if (outcome.best.cost > bestCost) {
      bestCost = outcome.best.cost;
      bestKey = outcome.best.key;
      bestFixed = &fits[f].fixed;
      if (cribFits) result.crib = fits[f].placement;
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
  // Scored on the part the key was decided from: a long text's score is as
  // telling, and a stop on a long text does not wait for a read of all of it.
  result.score = ScoreDecipherment(cipherText.substr(0, text.end), result.key);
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
