#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "core/substitution_key.h"

namespace torvane {

// How far a solve has come, reported as it goes.
struct SolveProgress {
  double fraction = 0.0;  // 0 to 1
  SubstitutionKey bestKey;
  double bestScore = 0.0;
};

struct SolveOptions {
  // Letters the user fixed: the result keeps each known letter of this key.
  SubstitutionKey fixed;
  // A word the plain text is known to hold ("LONDON"); empty for none. Tried
  // wherever its letter pattern fits the cipher text.
  std::u16string crib;
  // Honoured within a few milliseconds: the best key so far is returned.
  std::stop_token stop;
  // Called from the solving thread, now and then, as the best key improves.
  std::function<void(const SolveProgress&)> progress;
  // The same seed (and text and options) gives the same result.
  std::uint64_t seed = 1;
};

struct CribPlacement {
  std::size_t offset = 0;  // in the cipher text's UTF-16 units
  std::size_t length = 0;
};

struct SolveResult {
  // Complete unless the text lacks letters to decide every one; ApplyKey of the
  // cipher text with it is the plain text.
  SubstitutionKey key;
  // How English the plain text reads, in bits per letter (higher is better).
  double score = 0.0;
  // Whether the spaces were taken to divide words; false for letters in groups
  // of five or run together.
  bool wordsDivided = true;
  // Where the crib was placed, when one was given and fitted.
  std::optional<CribPlacement> crib;
  // True when the stop token ended the solve early.
  bool stopped = false;
};

SolveResult SolveSubstitution(std::u16string_view cipherText, const SolveOptions& options = {});

// The solver's score of deciphering `cipherText` with `key` as it stands (unknown
// letters included), on the same scale as SolveResult::score.
double ScoreDecipherment(std::u16string_view cipherText, const SubstitutionKey& key);

}  // namespace torvane
