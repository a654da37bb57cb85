// The automatic search beside the literal search, one forward pass and a plain
// 256-entry table pass over the same text; with the heap's peak during a search.
//
// The literal search is the baseline: the search written plainly. For each alphabet one forward
// pass with the portable loops (kernel::SubstitutePortable and kernel::PositionTotalPortable,
// not the AVX-512 ones), then a find-based scan of its result for each common word.
//
// Sizes are in characters (2 bytes each). Run with --benchmark_repetitions and
// compare medians; the "peak_x_text" counter is the search's heap peak over the
// text's size in bytes, measured by the counting allocator of bench/heap_gauge.h.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <string>

#include "bench/english_text.h"
#include "bench/heap_gauge.h"
#include "core/alphabet_search.h"
#include "core/passes.h"
#include "core/search_hit_counter.h"
#include "testing/literal_search.h"

namespace {

using torvane::AlphabetByNumber;

// A mixed alphabet that the search really reaches on the sample text: no
// alphabet before it has enough hits (checked in SetUp).
constexpr int kEnciphering = 45;

std::u16string EnglishCipher(std::size_t characters) {
  return torvane::BackwardPass(torvane::bench::EnglishText(characters),
                               AlphabetByNumber(kEnciphering));
}

// Random small-letter words with some capitals and punctuation: letters enough
// to keep the counter busy, but too few common words for any alphabet.
std::u16string TextNoAlphabetPasses(std::size_t characters) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> wordLength(2, 9);
  std::u16string text;
  text.reserve(characters + 16);
  while (text.size() < characters) {
    const int length = wordLength(random);
    for (int i = 0; i < length; ++i) {
      text += static_cast<char16_t>((i == 0 && letter(random) < 3 ? u'A' : u'a') + letter(random));
    }
    text += letter(random) < 2 ? u", " : u" ";
  }
  text.resize(characters);
  return text;
}

enum class Text { English, NoPass };

const std::u16string& SampleText(Text kind, std::size_t characters) {
  static std::map<std::pair<Text, std::size_t>, std::u16string> cache;
  auto& text = cache[{kind, characters}];
  if (text.empty()) {
    text = kind == Text::English ? EnglishCipher(characters) : TextNoAlphabetPasses(characters);
  }
  return text;
}

Text KindOf(const benchmark::State& state) {
  return state.range(1) == 0 ? Text::English : Text::NoPass;
}

void SetBytes(benchmark::State& state, const std::u16string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size() * 2));
  state.counters["chars"] = static_cast<double>(text.size());
}

void BM_Search(benchmark::State& state) {
  const std::u16string& text = SampleText(KindOf(state), static_cast<std::size_t>(state.range(0)));
  torvane::AlphabetSearchResult found;
  for (auto _ : state) {
    found = torvane::SearchAlphabets(text);
    benchmark::DoNotOptimize(found);
  }
  const int expected = KindOf(state) == Text::English ? kEnciphering : torvane::kAlphabetCount + 1;
  if (found.cipherNumber != expected) state.SkipWithError("the search stopped elsewhere");
  state.counters["stopped_at"] = found.cipherNumber;

  found = {};
  const std::size_t peak =
      torvane::bench::HeapGauge::instance().peakOf([&] { found = torvane::SearchAlphabets(text); });
  state.counters["peak_x_text"] = static_cast<double>(peak) / static_cast<double>(text.size() * 2);
  SetBytes(state, text);
}

void BM_LiteralSearch(benchmark::State& state) {
  const std::u16string& text = SampleText(KindOf(state), static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(torvane::testing::LiteralSearch(text));
  SetBytes(state, text);
}

void BM_CountHits(benchmark::State& state) {
  const std::u16string& text = SampleText(Text::English, static_cast<std::size_t>(state.range(0)));
  const auto loops = state.range(1) == 0 ? torvane::FastestLoops() : torvane::Loops::Portable;
  for (auto _ : state) {
    benchmark::DoNotOptimize(torvane::search::CountHitsOfEveryAlphabet(text, loops));
  }
  SetBytes(state, text);
}

void BM_ForwardPass(benchmark::State& state) {
  const std::u16string& text = SampleText(Text::English, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(torvane::ForwardPass(text, AlphabetByNumber(kEnciphering)));
  }
  SetBytes(state, text);
}

// The yardstick: one table look-up per character, written out, kept scalar.
#if defined(__clang__)
#define TORVANE_SCALAR_LOOP __attribute__((noinline))
#else
#define TORVANE_SCALAR_LOOP __attribute__((noinline, optimize("no-tree-vectorize")))
#endif
TORVANE_SCALAR_LOOP void TablePass(std::u16string_view text, const std::array<char16_t, 256>& table,
                                   char16_t* out) {
#if defined(__clang__)
#pragma clang loop vectorize(disable)
#endif
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = table[text[i] & 0xFF];
}

void BM_TablePass(benchmark::State& state) {
  const std::u16string& text = SampleText(Text::English, static_cast<std::size_t>(state.range(0)));
  std::array<char16_t, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char16_t>(255 - c);
  for (auto _ : state) {
    std::u16string out(text.size(), u'\0');
    TablePass(text, table, out.data());
    benchmark::DoNotOptimize(out);
  }
  SetBytes(state, text);
}

constexpr std::int64_t k64Ki = 64 << 10;
constexpr std::int64_t k1Mi = 1 << 20;
constexpr std::int64_t k16Mi = 16 << 20;
constexpr std::int64_t k100Mi = 100 << 20;

BENCHMARK(BM_Search)
    ->ArgsProduct({{k64Ki, k1Mi, k16Mi, k100Mi}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// The literal search takes over half a second a million characters: only the
// sizes that finish within a minute.
BENCHMARK(BM_LiteralSearch)
    ->ArgsProduct({{k64Ki, k1Mi, k16Mi}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountHits)->ArgsProduct({{k1Mi, k16Mi}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardPass)
    ->Arg(k64Ki)
    ->Arg(k1Mi)
    ->Arg(k16Mi)
    ->Arg(k100Mi)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablePass)
    ->Arg(k64Ki)
    ->Arg(k1Mi)
    ->Arg(k16Mi)
    ->Arg(k100Mi)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
