// The two substitution passes over English text, beside the cost of only moving
// the same bytes (memcpy) and of a plain 256-entry table loop over them.
//
// Sizes are bytes of 16-bit text: "64 KiB" is 32768 characters. Every figure is
// reported as input bytes per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "bench/english_text.h"
#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "core/substitution_kernel.h"

namespace torvane {
namespace {

constexpr int kCipherAlphabet = 44;

std::u16string TextOfBytes(const benchmark::State& state) {
  return bench::EnglishText(static_cast<std::size_t>(state.range(0)) / sizeof(char16_t));
}

void CountInputBytes(benchmark::State& state, const std::u16string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

void BM_Memcpy(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  std::u16string copy(text.size(), u'\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), text.data(), text.size() * sizeof(char16_t));
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  CountInputBytes(state, text);
}

// What a straightforward translate loop costs: one lookup and one store per
// character, nothing dropped, into a buffer allocated once.
void BM_TableLoop(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  std::array<char16_t, 256> table{};
  const SubstitutionTable& forward = AlphabetByNumber(kCipherAlphabet)->forwardTable();
  std::copy(forward.begin(), forward.end(), table.begin());
  std::u16string out(text.size(), u'\0');
  for (auto _ : state) {
    char16_t* target = out.data();
    for (const char16_t c : text) *target++ = table[c & 0xff];
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  CountInputBytes(state, text);
}

void BM_ForwardPass(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  const CipherAlphabet* alphabet = AlphabetByNumber(kCipherAlphabet);
  for (auto _ : state) {
    ForwardPassResult result = ForwardPass(text, alphabet);
    benchmark::DoNotOptimize(result);
  }
  CountInputBytes(state, text);
}

void BM_BackwardPass(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  const CipherAlphabet* alphabet = AlphabetByNumber(kCipherAlphabet);
  for (auto _ : state) {
    std::u16string result = BackwardPass(text, alphabet);
    benchmark::DoNotOptimize(result);
  }
  CountInputBytes(state, text);
}

// The kernels alone, into a buffer allocated once: the difference to the passes
// is the cost of making the result string.
void BM_SubstituteKernel(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  const SubstitutionTable& table = AlphabetByNumber(kCipherAlphabet)->forwardTable();
  std::u16string out(text.size() + kernel::kOutputSlack, u'\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(kernel::Substitute(text, table, out.data()));
    benchmark::ClobberMemory();
  }
  CountInputBytes(state, text);
}

void BM_SubstitutePortable(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  const SubstitutionTable& table = AlphabetByNumber(kCipherAlphabet)->forwardTable();
  std::u16string out(text.size() + kernel::kOutputSlack, u'\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(kernel::SubstitutePortable(text, table, out.data()));
    benchmark::ClobberMemory();
  }
  CountInputBytes(state, text);
}

void BM_PositionTotalKernel(benchmark::State& state) {
  const std::u16string text = TextOfBytes(state);
  for (auto _ : state) benchmark::DoNotOptimize(kernel::PositionTotal(text));
  CountInputBytes(state, text);
}

void SizesInBytes(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t bytes : {64 << 10, 1 << 20, 16 << 20}) benchmark->Arg(bytes);
}

BENCHMARK(BM_Memcpy)->Apply(SizesInBytes);
BENCHMARK(BM_TableLoop)->Apply(SizesInBytes);
BENCHMARK(BM_ForwardPass)->Apply(SizesInBytes);
BENCHMARK(BM_BackwardPass)->Apply(SizesInBytes);
BENCHMARK(BM_SubstituteKernel)->Apply(SizesInBytes);
BENCHMARK(BM_SubstitutePortable)->Apply(SizesInBytes);
BENCHMARK(BM_PositionTotalKernel)->Apply(SizesInBytes);

}  // namespace
}  // namespace torvane

BENCHMARK_MAIN();
