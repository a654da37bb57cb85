#include "workspace/auto_decipher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "core/alphabet_search.h"
#include "core/common_words.h"
#include "core/decimal_text.h"
#include "workspace/capture.h"
#include "workspace/run_time_text.h"

namespace torvane {
namespace {

// A duration in seconds as stored: never negative, even from a faulty clock.
float SecondsSince(std::chrono::nanoseconds start, const Clock& clock) {
  const std::chrono::duration<double> elapsed = clock.now() - start;
  return static_cast<float>(std::max(0.0, elapsed.count()));
}

// Operations per second to the nearest whole number, ties to even; none for a
// run time of exactly 0. A quotient beyond 64 bits (only a clock that reads
// nanoseconds on a huge text could give one) stays at the largest value.
std::optional<std::int64_t> OperationsPerSecond(std::int64_t operations, float runSeconds) {
  if (runSeconds == 0) return std::nullopt;
  const double perSecond =
      std::nearbyint(static_cast<double>(operations) / static_cast<double>(runSeconds));
  constexpr double kBeyond = 9223372036854775808.0;  // 2^63
  if (perSecond >= kBeyond) return std::numeric_limits<std::int64_t>::max();
  if (perSecond < -kBeyond) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(perSecond);
}

}  // namespace

void AutoDecipher(WorkspaceState& state, WorkspaceView& view, const Clock& clock) {
  {
    const BusyPointer busy(view);
    CaptureText(state, view);
    const std::chrono::nanoseconds start = clock.now();

    AlphabetSearchResult found = SearchAlphabets(state.sourceText);
    state.cipherNumber = found.cipherNumber;
    state.matchCount = found.matchCount;
    state.needsCount = found.needsCount;
    state.positionTotal = found.positionTotal;
    state.outputText = std::move(found.text);
    view.setText(state.outputText);
    state.outputText.clear();
    state.outputText.shrink_to_fit();
    view.setValueLabel(ValueLabel::lblguess, DecimalText(state.needsCount));
    view.setValueLabel(ValueLabel::lblMatch, DecimalText(state.matchCount));
    view.setValueLabel(ValueLabel::lblCNUM, DecimalText(state.cipherNumber));

    // A fixed formula, not a count of the work done: the source's length (its
    // dropped characters too) times the number of common words times the
    // alphabet the search stopped at, plus the position total.
    state.operationCount =
        static_cast<std::int64_t>(state.sourceText.size()) * kCommonWordCount * state.cipherNumber +
        state.positionTotal;
    state.runSeconds = SecondsSince(start, clock);
    view.setValueLabel(ValueLabel::lblTcalc, DecimalText(state.operationCount));
    const std::optional<std::int64_t> perSecond =
        OperationsPerSecond(state.operationCount, state.runSeconds);
    state.opsPerSecond = perSecond.value_or(0);
    view.setValueLabel(ValueLabel::lblTops, perSecond ? DecimalText(*perSecond) : u"");
    view.setValueLabel(ValueLabel::lblRunSec, RunTimeText(state.runSeconds));
  }
  state.textCaptured = true;
}

}  // namespace torvane
