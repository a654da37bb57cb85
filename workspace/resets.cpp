#include "workspace/resets.h"

#include <array>

namespace torvane {
namespace {

// Steps shared by both resets: nothing captured, counter at 0.
void ClearWorkspace(WorkspaceState& state, WorkspaceView& view) {
  state.sourceText.clear();
  state.sourceText.shrink_to_fit();
  state.outputText.clear();
  state.cipherNumber = 0;
  state.textCaptured = false;
  view.setValueLabel(ValueLabel::lblCNUM, u"0");
}

template <std::size_t N>
void EmptyLabels(WorkspaceView& view, const std::array<ValueLabel, N>& labels) {
  for (const ValueLabel label : labels) view.setValueLabel(label, {});
}

}  // namespace

void OnWindowLoad(WorkspaceState& state) {
  state.textCaptured = false;
}

// The box goes straight to the document's text, without first showing it empty,
// so that one Ctrl+Z brings back what it held before.
void ReloadOriginal(WorkspaceState& state, WorkspaceView& view) {
  ClearWorkspace(state, view);
  EmptyLabels(view, std::array{ValueLabel::lblMatch, ValueLabel::lblguess, ValueLabel::lblLength,
                               ValueLabel::lblTcalc, ValueLabel::lblTops, ValueLabel::lblRunSec});
  state.operationCount = 0;
  view.setText(state.currentDocument.bodyText);
}

void EraseText(WorkspaceState& state, WorkspaceView& view) {
  view.setText({});
  ClearWorkspace(state, view);
  EmptyLabels(view, std::array{ValueLabel::lblMatch, ValueLabel::lblguess, ValueLabel::lblLength,
                               ValueLabel::lblTcalc, ValueLabel::lblRunSec, ValueLabel::lblTops});
  state.runSeconds = 0;
  state.opsPerSecond = 0;
  state.operationCount = 0;
}

}  // namespace torvane
