// The alphabet ranking beside the automatic search on the same cipher text, and
// the two one-pass counts the ranking is made of: the common-word hits of every
// alphabet (shared with the search) and the letter states scored here.
//
// Sizes are in characters (2 bytes each). The "peak_x_text" counter is the
// call's heap peak over the text's size in bytes.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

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

const std::u16string& EnglishCipher(std::size_t characters) {
  static std::map<std::size_t, std::u16string> cache;
  std::u16string& text = cache[characters];
  if (text.empty()) {
    text = torvane::BackwardPass(torvane::bench::EnglishText(characters),
                                 AlphabetByNumber(kEnciphering));
  }
  return text;
}

template <typename Call>
void Measure(benchmark::State& state, Call call) {
  const std::u16string& text = EnglishCipher(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(call(text));
  const std::size_t peak =
      torvane::bench::HeapGauge::instance().peakOf([&] { benchmark::DoNotOptimize(call(text)); });
  state.counters["peak_x_text"] = static_cast<double>(peak) / static_cast<double>(text.size() * 2);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
}

void BM_RankAlphabets(benchmark::State& state) {
  Measure(state, [&](const std::u16string& text) {
    auto ranks = torvane::RankAlphabets(text);
    if (ranks.front().cipherNumber != kEnciphering) state.SkipWithError("ranked another first");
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

BENCHMARK(BM_RankAlphabets)
    ->Arg(1000)
    ->Arg(k64Ki)
    ->Arg(k1Mi)
    ->Arg(k16Mi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAlphabets)
    ->Arg(1000)
    ->Arg(k64Ki)
    ->Arg(k1Mi)
    ->Arg(k16Mi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountHitsOfEveryAlphabet)->Arg(k1Mi)->Arg(k16Mi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreResult)->Arg(k1Mi)->Arg(k16Mi)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
