// The alphabet ranking beside the automatic search on the same text; with the
// common-word count of every alphabet that both rest on, and ScoreResult, the
// score read straight off one result, for the cost of one pass over the states.
//
// Sizes are in characters (2 bytes each). The "peak_x_text" counter is the
// call's heap peak over the text's size in bytes.

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/english_text.h"
#include "bench/heap_gauge.h"
#include "core/alphabet_ranking.h"
#include "core/alphabet_search.h"
#include "core/passes.h"
#include "core/search_hit_counter.h"

namespace {

using torvane::AlphabetByNumber;

// A mixed alphabet that the search reaches on the sample text only after
// trying 44 others.
constexpr int kEnciphering = 45;

// Random letters in words of 1 to 9 with spaces, capitals and some punctuation:
// every trigram of states occurs, the most the score has to weigh for each
// alphabet, and no alphabet passes "Automatic Decipher".
std::u16string RandomLetters(std::size_t characters) {
  std::mt19937 random(12345);
  std::u16string text;
  while (text.size() < characters) {
    const auto length = random() % 9 + 1;
    for (std::size_t i = 0; i < length; ++i) {
      text += static_cast<char16_t>((random() % 8 == 0 ? u'A' : u'a') + random() % 26);
    }
    text += random() % 8 == 0 ? u", " : u" ";
  }
  text.resize(characters);
  return text;
}

// The words of the sample paragraph, each with what follows it, drawn at random:
// English words and word lengths, but no repeating pattern that a processor
// could learn.
std::u16string EnglishWordsAtRandom(std::size_t characters) {
  std::vector<std::u16string_view> words;
  const std::u16string_view paragraph = torvane::bench::kEnglishParagraph;
  for (std::size_t start = 0; start < paragraph.size();) {
    std::size_t end = paragraph.find(u' ', start);
    end = end == std::u16string_view::npos ? paragraph.size() : end + 1;
    words.push_back(paragraph.substr(start, end - start));
    start = end;
  }
  std::mt19937 random(777);
  std::u16string text;
  while (text.size() < characters) text += words[random() % words.size()];
  text.resize(characters);
  return text;
}

enum class Text { English, EnglishWordsAtRandom, RandomLetters };

const std::u16string& SampleText(const benchmark::State& state) {
  static std::map<std::pair<Text, std::int64_t>, std::u16string> cache;
  const auto kind = static_cast<Text>(state.range(1));
  const auto characters = static_cast<std::size_t>(state.range(0));
  std::u16string& text = cache[{kind, state.range(0)}];
  if (!text.empty()) return text;
  switch (kind) {
    case Text::English:
      text = torvane::bench::EnglishText(characters);
      break;
    case Text::EnglishWordsAtRandom:
      text = EnglishWordsAtRandom(characters);
      break;
    case Text::RandomLetters:
      return text = RandomLetters(characters);
  }
  return text = torvane::BackwardPass(text, AlphabetByNumber(kEnciphering));
}

template <typename Call>
void Measure(benchmark::State& state, Call call) {
  const std::u16string& text = SampleText(state);
  for (auto _ : state) benchmark::DoNotOptimize(call(text));
  const std::size_t peak =
      torvane::bench::HeapGauge::instance().peakOf([&] { benchmark::DoNotOptimize(call(text)); });
  state.counters["peak_x_text"] = static_cast<double>(peak) / static_cast<double>(text.size() * 2);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}

void BM_RankAlphabets(benchmark::State& state) {
  Measure(state, [&](const std::u16string& text) {
    auto ranks = torvane::RankAlphabets(text);
    if (static_cast<Text>(state.range(1)) != Text::RandomLetters &&
        ranks.front().cipherNumber != kEnciphering) {
      state.SkipWithError("ranked another first");
    }
    return ranks;
  });
}

void BM_SearchAlphabets(benchmark::State& state) {
  Measure(state, [](const std::u16string& text) { return torvane::SearchAlphabets(text); });
}

void BM_CountHitsOfEveryAlphabet(benchmark::State& state) {
  Measure(state, [](const std::u16string& text) {
    return torvane::search::CountHitsOfEveryAlphabet(text);
  });
}

// The score alone, on one alphabet's result: the cost of reading the letter
// states, which the ranking pays once for all 70.
void BM_ScoreResult(benchmark::State& state) {
  Measure(state, [](const std::u16string& text) { return torvane::ScoreResult(text); });
}

constexpr std::int64_t k64Ki = 64 << 10;
constexpr std::int64_t k1Mi = 1 << 20;
constexpr std::int64_t k16Mi = 16 << 20;

// Second argument: 0 the English paragraph repeated, 1 its words at random, 2
// random letters; all but the last enciphered.
BENCHMARK(BM_RankAlphabets)
    ->ArgsProduct({{1000, k64Ki, k1Mi, k16Mi}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAlphabets)
    ->ArgsProduct({{1000, k64Ki, k1Mi, k16Mi}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountHitsOfEveryAlphabet)
    ->ArgsProduct({{k1Mi, k16Mi}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreResult)->ArgsProduct({{k1Mi, k16Mi}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
