#include "ui/ranking_action.h"

#include <QAction>

#include "ui/long_text_edit.h"
#include "ui/ranking_dialog.h"
#include "workspace/stepping.h"

namespace torvane::ui {
namespace {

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

}  // namespace

void AddRankingAction(LongTextEdit* box, WorkspaceState& state, WorkspaceView& view) {
  auto* action = new QAction(QStringLiteral("Rank Alphabets\u2026"), box);
  action->setObjectName(QStringLiteral("rankAlphabets"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  QObject::connect(action, &QAction::triggered, box,
                   [box, &state, &view] { OpenRanking(box->window(), state, view); });
  box->addAction(action);
}

}  // namespace torvane::ui
