// How often SolveSubstitution gives back the plain text of a simple substitution
// with a random key, and how long it takes, on snippets of English that its
// statistics were not counted on.
//
// The snippets are cut at random (fixed seed) from texts that a Debian 12
// machine with this project's packages holds, in four styles drawn alike: legal
// prose (the licences under /usr/share/common-licenses), a technical reference
// (perl's diagnostics), guides (the notes that bash installs under
// /usr/share/doc) and packagers' notes (the README.Debian files under
// /usr/share/doc, less those of editors and of bash). A missing file is left out
// and named. Runs of white space become one space; each snippet starts at a
// word and holds the given number of characters.
//
// The solver's statistics are counted on GNU manuals under /usr/share/info and
// the Node.js API documentation (see tools/count_english_ngrams.py): none of
// the texts tested here.
//
// Times are in ms: wall time, and the processor time of both cores together
// (the solver runs on two threads), as medians and 95th percentiles.
//
// Rows: words divided as written; the letters alone in groups of five; and, on
// snippets holding a word of six letters, the solve without and with that word
// given as a crib. Under each row of the first two kinds, the share solved in
// each style; under words divided, also how many misses were wrong only in
// letters that no word of the snippet in the system's word list holds.
//
// Usage: solver_accuracy_bench [snippets per length, 300 by default]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/file_bytes.h"
#include "core/character_class.h"
#include "core/substitution_key.h"
#include "core/substitution_solver.h"
#include "document/plain_text.h"

namespace torvane {
namespace {

struct Text {
  std::string path;
  std::string style;
  std::u16string characters;
};

// Runs of white space as one space.
std::u16string Squeezed(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    if (space) {
      if (!out.empty() && out.back() != u' ') out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<Text> ReadTexts() {
  std::vector<std::pair<std::string, std::string>> files = {
      {"/usr/share/common-licenses/GPL-3", "legal"},
      {"/usr/share/common-licenses/LGPL-2.1", "legal"},
      {"/usr/share/common-licenses/Apache-2.0", "legal"},
      {"/usr/share/common-licenses/MPL-2.0", "legal"},
      {"/usr/share/common-licenses/Artistic", "legal"},
      {"/usr/share/common-licenses/GFDL-1.3", "legal"},
      {"/usr/share/common-licenses/CC0-1.0", "legal"},
      {"/usr/share/perl/5.36/pod/perldiag.pod", "reference"},
      {"/usr/share/doc/bash/INTRO.gz", "guide"},
      {"/usr/share/doc/bash/POSIX.gz", "guide"},
      {"/usr/share/doc/bash/COMPAT.gz", "guide"},
      {"/usr/share/doc/bash/README.gz", "guide"},
  };
  // Packagers' notes: every README.Debian but those of editors and bash.
  std::vector<std::string> notes;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/doc", error)) {
    const std::string package = entry.path().filename().string();
    if (package == "bash" || package.starts_with("vim") ||
        package.find("readline") != std::string::npos || package == "ed" || package == "nano" ||
        package.starts_with("emacs")) {
      continue;
    }
    for (const char* name : {"README.Debian", "README.Debian.gz"}) {
      const std::filesystem::path path = entry.path() / name;
      if (std::filesystem::is_regular_file(path, error)) notes.push_back(path.string());
    }
  }
  std::sort(notes.begin(), notes.end());
  for (const std::string& path : notes) files.emplace_back(path, "notes");

  std::vector<Text> texts;
  std::set<std::u16string> seen;
  for (const auto& [path, style] : files) {
    const std::string bytes = bench::FileBytes(path);
    if (bytes.empty()) {
      std::printf("missing, left out: %s\n", path.c_str());
      continue;
    }
    const std::optional<std::u16string> decoded = DecodeUtf8(bytes);
    if (!decoded) {
      std::printf("not UTF-8, left out: %s\n", path.c_str());
      continue;
    }
    std::u16string characters = Squeezed(*decoded);
    // Packages of one source share their notes: each text once.
    if (!seen.insert(characters).second) continue;
    texts.push_back({path, style, std::move(characters)});
  }
  return texts;
}

class Snippets {
 public:
  explicit Snippets(std::vector<Text> texts) : texts_(std::move(texts)) {
    for (const Text& text : texts_) {
      if (std::find(styles_.begin(), styles_.end(), text.style) == styles_.end()) {
        styles_.push_back(text.style);
      }
    }
  }

  const std::vector<Text>& texts() const { return texts_; }

  struct Snippet {
    std::u16string text;
    std::string style;
  };

  // `length` characters (or, with `lettersOnly`, letters) from the start of a
  // word at a random place; styles drawn alike, then a text of the style by size.
  Snippet Cut(std::size_t length, bool lettersOnly, std::mt19937_64& random) const {
    const std::string& style = styles_[random() % styles_.size()];
    std::size_t sizeOfStyle = 0;
    for (const Text& text : texts_) {
      if (text.style == style) sizeOfStyle += text.characters.size();
    }
    while (true) {
      std::size_t at = random() % sizeOfStyle;
      const Text* chosen = nullptr;
      for (const Text& text : texts_) {
        if (text.style != style) continue;
        if (at < text.characters.size()) {
          chosen = &text;
          break;
        }
        at -= text.characters.size();
      }
      const std::u16string& all = chosen->characters;
      // The start of the next word.
      while (at < all.size() && !(IsLetter(all[at]) && (at == 0 || all[at - 1] == u' '))) ++at;
      if (!lettersOnly) {
        if (at + length <= all.size()) return {all.substr(at, length), style};
        continue;
      }
      std::u16string letters;
      for (std::size_t i = at; i < all.size() && letters.size() < length; ++i) {
        if (IsLetter(all[i])) letters += static_cast<char16_t>(all[i] & ~0x20);
      }
      if (letters.size() < length) continue;
      std::u16string groups;
      for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && i % 5 == 0) groups += u' ';
        groups += letters[i];
      }
      return {groups, style};
    }
  }

 private:
  std::vector<Text> texts_;
  std::vector<std::string> styles_;
};

// The words of the system's word list (Debian's wamerican), small letters;
// empty when it is not installed.
std::set<std::string> WordList() {
  std::set<std::string> words;
  std::istringstream lines(bench::FileBytes("/usr/share/dict/american-english"));
  std::string word;
  while (std::getline(lines, word)) {
    if (word.size() < 2) continue;
    std::string small;
    for (const char c : word) small += static_cast<char>(c | 0x20);
    if (std::all_of(small.begin(), small.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      words.insert(small);
    }
  }
  return words;
}

// Whether every letter `got` has wrong is one that no listed word of two
// letters or more in `plain` holds: a letter seen only in code, a name or a
// letter standing alone ("(W regexp)", "QNX", "Q7:"), which the rest of the
// text cannot decide.
bool WrongOnlyWhereNoWordDecides(std::u16string_view plain, std::u16string_view got,
                                 const std::set<std::string>& words) {
  std::array<bool, 26> decided{};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= plain.size(); ++i) {
    if (i < plain.size() && IsLetter(plain[i])) continue;
    std::string word;
    for (std::size_t k = start; k < i; ++k) word += static_cast<char>(plain[k] | 0x20);
    if (word.size() >= 2 && words.contains(word)) {
      for (const char c : word) decided[static_cast<std::size_t>(c - 'a')] = true;
    }
    start = i + 1;
  }
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == got[i] || !IsLetter(plain[i])) continue;
    if (decided[static_cast<std::size_t>((plain[i] | 0x20) - u'a')]) return false;
  }
  return true;
}

SubstitutionKey RandomKey(std::mt19937_64& random) {
  std::u16string letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::shuffle(letters.begin(), letters.end(), random);
  return SubstitutionKey::FromPlainLetters(letters).value_or(SubstitutionKey{});
}

// A word of exactly six letters in the text, if any (the first).
std::u16string SixLetterWord(std::u16string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsLetter(text[i])) continue;
    if (i - start == 6) return std::u16string(text.substr(start, 6));
    start = i + 1;
  }
  return {};
}

// Wall time, and the processor time of both cores together, in ms.
struct Timing {
  double wall = 0.0;
  double cpu = 0.0;
};

struct Tally {
  int snippets = 0;
  int solved = 0;
  // Misses whose every wrong letter no word of the snippet holds.
  int undecidable = 0;
  std::int64_t letters = 0;
  std::int64_t lettersRight = 0;
  std::vector<double> millis;
  std::vector<double> cpuMillis;

  void Add(std::u16string_view plain, std::u16string_view got, const Timing& timing) {
    ++snippets;
    solved += plain == got ? 1 : 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (!IsLetter(plain[i])) continue;
      ++letters;
      lettersRight += i < got.size() && got[i] == plain[i] ? 1 : 0;
    }
    millis.push_back(timing.wall);
    cpuMillis.push_back(timing.cpu);
  }

  static double Percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
  }

  double SolvedPercent() const { return 100.0 * solved / std::max(1, snippets); }

  void Print(const char* row, std::size_t length) {
    std::printf("%-24s %5zu | %6.1f %% | %7.2f %% | %7.1f | %7.1f | %7.1f | %7.1f | %d\n", row,
                length, SolvedPercent(),
                100.0 * static_cast<double>(lettersRight) /
                    static_cast<double>(std::max<std::int64_t>(1, letters)),
                Percentile(millis, 0.5), Percentile(millis, 0.95), Percentile(cpuMillis, 0.5),
                Percentile(cpuMillis, 0.95), snippets);
    std::fflush(stdout);
  }
};

double CpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Solves the cipher of `plain` under `key`; returns the time taken.
Timing Solve(std::u16string_view plain, const SubstitutionKey& key, const SolveOptions& options,
             std::u16string& got) {
  const std::u16string cipher = EncipherWithKey(plain, key);
  const double cpuStart = CpuMillis();
  const auto start = std::chrono::steady_clock::now();
  const SolveResult result = SolveSubstitution(cipher, options);
  const auto end = std::chrono::steady_clock::now();
  const double cpuEnd = CpuMillis();
  got = ApplyKey(cipher, result.key);
  return {std::chrono::duration<double, std::milli>(end - start).count(), cpuEnd - cpuStart};
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  using namespace torvane;
  const int perLength = argc > 1 ? std::atoi(argv[1]) : 300;
  if (perLength <= 0) {
    std::printf("usage: %s [snippets per length, 300 by default]\n", argv[0]);
    return 2;
  }
  const Snippets snippets(ReadTexts());
  if (snippets.texts().empty()) {
    std::printf("no text to test on\n");
    return 1;
  }
  std::map<std::string, std::size_t> sizes;
  for (const Text& text : snippets.texts()) sizes[text.style] += text.characters.size();
  std::printf("texts (characters after squeezing white space):\n");
  for (const auto& [style, size] : sizes) std::printf("  %-10s %8zu\n", style.c_str(), size);

  std::printf("\n%-24s %5s | %8s | %9s | %7s | %7s | %7s | %7s | snippets\n", "", "chars", "solved",
              "letters", "wall p50", "p95", "CPU p50", "p95");
  // For telling the misses no statistics of English could avoid.
  const std::set<std::string> words = WordList();
  if (words.empty()) std::printf("no word list (wamerican): undecidable misses not told\n");
  std::mt19937_64 random(20261213);
  std::uint64_t seed = 1;
  // One row: `perLength` snippets of one length, each under a random key, and
  // below it the share solved in each style (the misses of long snippets are
  // letters that only code or names hold, and those are not alike spread) and
  // how many misses were wrong only in such letters.
  const auto measureRow = [&](const char* label, std::size_t length, bool lettersOnly) {
    Tally tally;
    std::map<std::string, Tally> byStyle;
    for (int i = 0; i < perLength; ++i) {
      const Snippets::Snippet snippet = snippets.Cut(length, lettersOnly, random);
      const SubstitutionKey key = RandomKey(random);
      SolveOptions options;
      options.seed = seed++;
      std::u16string got;
      const Timing timing = Solve(snippet.text, key, options, got);
      tally.Add(snippet.text, got, timing);
      if (snippet.text != got && !words.empty() && !lettersOnly &&
          WrongOnlyWhereNoWordDecides(snippet.text, got, words)) {
        ++tally.undecidable;
      }
      byStyle[snippet.style].Add(snippet.text, got, timing);
    }
    tally.Print(label, length);
    std::printf("%-30s solved by style:", "");
    for (const auto& [style, styleTally] : byStyle) {
      std::printf(" %s %.1f %% (%d)", style.c_str(), styleTally.SolvedPercent(),
                  styleTally.snippets);
    }
    if (!words.empty() && !lettersOnly) {
      std::printf("; missed only in letters no word holds: %d of %d misses", tally.undecidable,
                  tally.snippets - tally.solved);
    }
    std::printf("\n");
  };
  for (const std::size_t length : {40, 60, 80, 100, 150, 200, 300, 500}) {
    measureRow("words divided", length, false);
  }
  for (const std::size_t letters : {100, 200, 300}) {
    measureRow("groups of five (letters)", letters, true);
  }
  for (const std::size_t length : {40, 60}) {
    Tally without;
    Tally with;
    for (int i = 0; i < perLength; ++i) {
      std::u16string plain;
      std::u16string crib;
      while (crib.empty()) {
        plain = snippets.Cut(length, false, random).text;
        crib = SixLetterWord(plain);
      }
      const SubstitutionKey key = RandomKey(random);
      SolveOptions options;
      options.seed = seed++;
      std::u16string got;
      Timing timing = Solve(plain, key, options, got);
      without.Add(plain, got, timing);
      options.crib = crib;
      timing = Solve(plain, key, options, got);
      with.Add(plain, got, timing);
    }
    without.Print("6-letter word, no crib", length);
    with.Print("6-letter word as crib", length);
  }
  return 0;
}
