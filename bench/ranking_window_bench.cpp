// How long the alphabet ranking takes to show after Ctrl+Shift+R on a long text in
// the box, and where that time goes: reading the box, ranking, building the
// dialog. Runs the real window on Qt's offscreen platform.
//
// Sizes are in characters (2 bytes each). The text is English enciphered with
// one alphabet, in the box and not yet captured, so the ranking reads the box.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "bench/english_text.h"
#include "bench/support/window_with_text.h"
#include "core/alphabet_ranking.h"
#include "core/cipher_alphabet.h"
#include "core/passes.h"
#include "ui/common/text_conversion.h"
#include "ui/platform/qt_workspace_view.h"
#include "ui/ranking/ranking_dialog.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/main_window.h"

namespace {

using torvane::ui::MainWindow;

std::u16string CipherText(std::size_t characters) {
  return torvane::BackwardPass(torvane::bench::EnglishText(characters),
                               torvane::AlphabetByNumber(23));
}

using torvane::bench::WindowWithText;

// From the key press to the dialog shown with its first row's chart, as the user
// sees it: the time until the dialog's event loop runs its first timer.
void BM_RankingShowsAfterShortcut(benchmark::State& state) {
  WindowWithText fixture(CipherText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    state.SetIterationTime(torvane::bench::SecondsUntilDialogShows(fixture, Qt::Key_R));
  }
}
BENCHMARK(BM_RankingShowsAfterShortcut)
    ->Arg(1 << 20)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReadBoxText(benchmark::State& state) {
  WindowWithText fixture(CipherText(static_cast<std::size_t>(state.range(0))));
  torvane::ui::QtWorkspaceView view(fixture.window.get(), fixture.box, {});
  for (auto _ : state) benchmark::DoNotOptimize(view.text());
}
BENCHMARK(BM_ReadBoxText)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_RankAlphabets(benchmark::State& state) {
  const std::u16string text = CipherText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(torvane::RankAlphabets(text));
}
BENCHMARK(BM_RankAlphabets)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Ranking, the 70 result beginnings, the table and the first row's letter counts.
void BM_BuildDialog(benchmark::State& state) {
  const std::u16string text = CipherText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    torvane::ui::RankingDialog dialog(text, torvane::ui::RankedText::Box);
    benchmark::DoNotOptimize(dialog.chosenAlphabet());
  }
}
BENCHMARK(BM_BuildDialog)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
