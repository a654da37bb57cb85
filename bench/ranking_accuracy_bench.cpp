// How often the top alphabet of the ranking gives back the plain text, beside
// the rule of "Automatic Decipher" and two plain letter-statistics scores, on
// snippets of English that the letter model was not counted on.
//
// The snippets are cut at random (fixed seed) from texts that a Debian 12
// machine with this project's packages holds, in three styles drawn alike:
// legal prose (the licences under /usr/share/common-licenses), a technical
// reference (perl's diagnostics) and guides (the notes that bash installs
// under /usr/share/doc). A missing file, or one that is not UTF-8, is left out
// and named.
// Each snippet holds the given number of characters of the set (line breaks
// and other characters outside it come on top, as in the files), and is
// enciphered with a random alphabet of the 70 by the backward pass, as "Create
// Cipher" does. A method is right when the forward pass with the alphabet it
// picks gives the snippet's plain text less its characters outside the set (two
// alphabets can give the same result on a snippet that lacks some letters).
//
// The letter model is counted on the GNU manuals under /usr/share/info less
// their licences (see tools/count_english_trigrams.py), so no text tested here
// was counted: coreutils' README is left out, as its manual is counted.
//
// Usage: ranking_accuracy_bench [snippets per length, 1000 by default]

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/file_bytes.h"
#include "core/alphabet_ranking.h"
#include "core/alphabet_search.h"
#include "core/cipher_alphabet.h"
#include "core/english_letter_model.h"
#include "core/passes.h"
#include "document/plain_text.h"

namespace torvane {
namespace {

struct SourceFile {
  const char* path;
  const char* style;
};

constexpr std::array kSourceFiles = {
    SourceFile{"/usr/share/common-licenses/GPL-3", "legal"},
    SourceFile{"/usr/share/common-licenses/LGPL-2.1", "legal"},
    SourceFile{"/usr/share/common-licenses/Apache-2.0", "legal"},
    SourceFile{"/usr/share/common-licenses/MPL-2.0", "legal"},
    SourceFile{"/usr/share/common-licenses/Artistic", "legal"},
    SourceFile{"/usr/share/common-licenses/GFDL-1.3", "legal"},
    SourceFile{"/usr/share/common-licenses/CC0-1.0", "legal"},
    SourceFile{"/usr/share/perl/5.36/pod/perldiag.pod", "reference"},
    SourceFile{"/usr/share/doc/bash/INTRO.gz", "guide"},
    SourceFile{"/usr/share/doc/bash/POSIX.gz", "guide"},
    SourceFile{"/usr/share/doc/bash/COMPAT.gz", "guide"},
    SourceFile{"/usr/share/doc/bash/README.gz", "guide"},
};

constexpr std::array kLengths = {20, 30, 40, 60, 80, 120, 200, 400};

struct Text {
  std::string path;
  std::string style;
  std::u16string characters;
};

std::vector<Text> ReadTexts() {
  std::vector<Text> texts;
  for (const SourceFile& file : kSourceFiles) {
    const std::string bytes = bench::FileBytes(file.path);
    if (bytes.empty()) {
      std::printf("missing, left out: %s\n", file.path);
      continue;
    }
    std::optional<std::u16string> characters = DecodeUtf8(bytes);
    if (!characters) {
      std::printf("not UTF-8, left out: %s\n", file.path);
      continue;
    }
    texts.push_back({file.path, file.style, std::move(*characters)});
  }
  return texts;
}

// `length` characters of the set from a random place of a random text, the
// characters outside the set between them included. Styles are drawn alike,
// then a text of the style by its size.
std::u16string CutSnippet(const std::vector<Text>& texts, std::size_t length,
                          std::mt19937& random) {
  std::vector<std::string> styles;
  for (const Text& text : texts) {
    if (std::find(styles.begin(), styles.end(), text.style) == styles.end()) {
      styles.push_back(text.style);
    }
  }
  const std::string& style = styles[random() % styles.size()];
  std::size_t sizeOfStyle = 0;
  for (const Text& text : texts) {
    if (text.style == style) sizeOfStyle += text.characters.size();
  }
  while (true) {
    std::size_t at = random() % sizeOfStyle;
    const Text* chosen = nullptr;
    for (const Text& text : texts) {
      if (text.style != style) continue;
      if (at < text.characters.size()) {
        chosen = &text;
        break;
      }
      at -= text.characters.size();
    }
    std::size_t kept = 0;
    std::size_t end = at;
    while (end < chosen->characters.size() && kept < length) {
      if (InCharacterSet(chosen->characters[end])) ++kept;
      ++end;
    }
    if (kept == length) return chosen->characters.substr(at, end - at);
  }
}

// The best of the 70 by a score of the result (higher is better); ties go to
// the lower number.
template <typename Score>
int BestOf70(std::u16string_view cipher, Score score) {
  int best = 1;
  double bestScore = -INFINITY;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    const double value = score(cipher, number);
    if (value > bestScore) {
      bestScore = value;
      best = number;
    }
  }
  return best;
}

// A plain letter fit: chi-squared of the result's 26 letter counts, case
// folded, against English letter frequencies (lower is better).
double NegativeChiSquared(std::u16string_view cipher, int number) {
  const auto counts = ResultLetterCounts(cipher, number);
  std::int64_t total = 0;
  for (std::int64_t count : counts) total += count;
  if (total == 0) return 0.0;
  double sum = 0.0;
  for (std::size_t index = 0; index < 26; ++index) {
    const double expected = EnglishLetterFrequencies()[index] * static_cast<double>(total);
    const double difference = static_cast<double>(counts[index]) - expected;
    sum += difference * difference / expected;
  }
  return -sum;
}

// A plain letter-pair model over the same 27 states and the same counts as the
// ranking's, with add-one smoothing: the sum of log P(state | previous state).
class LetterPairModel {
 public:
  LetterPairModel() {
    constexpr int n = english::kStateCount;
    std::array<double, n * n> pairs{};
    for (int a = 0; a < n; ++a) {
      for (int b = 0; b < n; ++b) {
        for (int c = 0; c < n; ++c) {
          pairs[static_cast<std::size_t>(b * n + c)] +=
              english::kTrigramCounts[static_cast<std::size_t>(english::TrigramIndex(a, b, c))];
        }
      }
    }
    for (int b = 0; b < n; ++b) {
      double total = 0.0;
      for (int c = 0; c < n; ++c) total += pairs[static_cast<std::size_t>(b * n + c)];
      for (int c = 0; c < n; ++c) {
        const auto at = static_cast<std::size_t>(b * n + c);
        logP_[at] = std::log((pairs[at] + 1.0) / (total + n));
      }
    }
  }

  double operator()(std::u16string_view cipher, int number) const {
    const std::u16string result = ForwardPass(cipher, AlphabetByNumber(number)).text;
    double sum = 0.0;
    int previous = -1;
    for (char16_t c : result) {
      const int state = english::StateOf(c);
      if (state == english::kOutsideTheSet) continue;
      if (previous >= 0) {
        sum += logP_[static_cast<std::size_t>(previous * english::kStateCount + state)];
      }
      previous = state;
    }
    return sum;
  }

 private:
  std::array<double, english::kStateCount * english::kStateCount> logP_{};
};

enum Method { kRanking, kAutomatic, kChiSquared, kLetterPairs, kMethodCount };
constexpr std::array<const char*, kMethodCount> kMethodNames = {
    "RankAlphabets", "Automatic Decipher", "letter chi-squared", "letter pairs (27)"};

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  using namespace torvane;
  const int perLength = argc > 1 ? std::atoi(argv[1]) : 1000;
  if (perLength <= 0) {
    std::printf("usage: %s [snippets per length, 1000 by default]\n", argv[0]);
    return 2;
  }
  const std::vector<Text> texts = ReadTexts();
  if (texts.empty()) {
    std::printf("no text to test on\n");
    return 1;
  }
  std::printf("texts:\n");
  for (const Text& text : texts) {
    std::printf("  %-10s %8zu characters  %s\n", text.style.c_str(), text.characters.size(),
                text.path.c_str());
  }

  const LetterPairModel letterPairs;
  std::mt19937 random(20261213);
  std::printf("\n%d snippets per length; %% of snippets whose plain text the method gives back\n",
              perLength);
  std::printf("%6s", "chars");
  for (const char* name : kMethodNames) std::printf(" | %18s", name);
  std::printf(" | automatic: wrong / 71\n");

  for (int length : kLengths) {
    std::array<int, kMethodCount> right{};
    int automaticWrong = 0;
    int automaticNone = 0;
    for (int i = 0; i < perLength; ++i) {
      const std::u16string plain = CutSnippet(texts, static_cast<std::size_t>(length), random);
      const int enciphering = static_cast<int>(random() % kAlphabetCount) + 1;
      const std::u16string cipher = BackwardPass(plain, AlphabetByNumber(enciphering));
      const std::u16string expected = ForwardPass(cipher, AlphabetByNumber(enciphering)).text;
      const auto gives = [&](int number) {
        return ForwardPass(cipher, AlphabetByNumber(number)).text == expected;
      };

      std::array<int, kMethodCount> picked{};
      picked[kRanking] = RankAlphabets(cipher).front().cipherNumber;
      picked[kAutomatic] = SearchAlphabets(cipher).cipherNumber;
      picked[kChiSquared] = BestOf70(cipher, NegativeChiSquared);
      picked[kLetterPairs] = BestOf70(cipher, letterPairs);
      for (int method = 0; method < kMethodCount; ++method) {
        if (gives(picked[static_cast<std::size_t>(method)]))
          ++right[static_cast<std::size_t>(method)];
      }
      if (picked[kAutomatic] > kAlphabetCount) {
        ++automaticNone;
      } else if (!gives(picked[kAutomatic])) {
        ++automaticWrong;
      }
    }
    std::printf("%6d", length);
    for (int count : right) std::printf(" | %17.2f%%", 100.0 * count / perLength);
    std::printf(" | %5.1f%% / %5.1f%%\n", 100.0 * automaticWrong / perLength,
                100.0 * automaticNone / perLength);
  }
  return 0;
}
