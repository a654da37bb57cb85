// What the Substitution Solver costs the window on a long text: opening it, a key
// change (preview and score), and how long the window's event loop ever waits
// while a solve runs on the worker. Runs the real window on Qt's offscreen
// platform.
//
// Sizes are in characters (2 bytes each): English enciphered with a key that is
// none of the 70 alphabets, in the box.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "bench/english_text.h"
#include "bench/support/window_with_text.h"
#include "core/substitution_key.h"
#include "ui/common/text_conversion.h"
#include "ui/solver/key_row_view.h"
#include "ui/solver/solver_dialog.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/window/main_window.h"

namespace {

using torvane::ui::SolverDialog;

std::u16string CipherText(std::size_t characters) {
  return torvane::EncipherWithKey(
      torvane::bench::EnglishText(characters),
      *torvane::SubstitutionKey::FromPlainLetters(u"QWERTYUIOPASDFGHJKLZXCVBNM"));
}

using torvane::bench::WindowWithText;

// From Ctrl+Shift+K to the dialog's event loop running its first timer.
void BM_SolverShowsAfterShortcut(benchmark::State& state) {
  WindowWithText fixture(CipherText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    state.SetIterationTime(torvane::bench::SecondsUntilDialogShows(fixture, Qt::Key_K));
  }
}
BENCHMARK(BM_SolverShowsAfterShortcut)
    ->Arg(1 << 20)
    ->Arg(1 << 16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A letter typed into the key: the key, the preview and the score follow before
// the key press returns.
void BM_SolverKeyChange(benchmark::State& state) {
  SolverDialog dialog(CipherText(static_cast<std::size_t>(state.range(0))));
  dialog.show();
  auto* row = dialog.findChild<torvane::ui::KeyRowView*>(QStringLiteral("keyRow"));
  const QModelIndex cell = row->model()->index(0, 2);
  bool odd = false;
  for (auto _ : state) {
    row->setCurrentIndex(cell);
    QTest::keyClick(row, (odd = !odd) ? Qt::Key_E : Qt::Key_T);
  }
}
BENCHMARK(BM_SolverKeyChange)
    ->Arg(1 << 20)
    ->Arg(1 << 16)
    ->Arg(1 << 10)
    ->Unit(benchmark::kMillisecond);

// A whole solve, clicked as the user does; the counter "longest_wait_ms" is the
// longest the window's event loop went without running a 1 ms timer meanwhile.
void BM_SolveWhileTheWindowAnswers(benchmark::State& state) {
  SolverDialog dialog(CipherText(static_cast<std::size_t>(state.range(0))));
  dialog.show();
  auto* solve = dialog.findChild<QPushButton*>(QStringLiteral("solveButton"));
  double longestWait = 0;
  for (auto _ : state) {
    QElapsedTimer sinceTick;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      longestWait = std::max(longestWait, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
      sinceTick.restart();
    });
    tick.start(1);
    sinceTick.start();
    QTest::mouseClick(solve, Qt::LeftButton);
    while (dialog.isSolving()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tick.stop();
  }
  state.counters["longest_wait_ms"] = longestWait;
}
BENCHMARK(BM_SolveWhileTheWindowAnswers)
    ->Arg(1 << 20)
    ->Arg(1 << 12)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
