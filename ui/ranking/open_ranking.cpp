#include "ui/ranking/open_ranking.h"

#include "ui/ranking/ranking_dialog.h"
#include "workspace/stepping.h"

namespace torvane::ui {

void OpenRanking(QWidget* window, WorkspaceState& state, WorkspaceView& view) {
  // The text a search would work on; opening the ranking captures nothing.
  std::u16string boxText;
  if (!state.textCaptured) boxText = view.text();
  const std::u16string_view source = state.textCaptured ? state.sourceText : boxText;

  RankingDialog dialog(source, state.textCaptured ? RankedText::Captured : RankedText::Box, window);
  if (dialog.exec() != QDialog::Accepted) return;
  const int chosen = dialog.chosenAlphabet();
  if (chosen != 0) ShowAlphabet(state, view, chosen);
}

}  // namespace torvane::ui
