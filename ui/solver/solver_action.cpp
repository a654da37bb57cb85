#include "ui/solver/solver_action.h"

#include <QAction>

#include "ui/long_text_edit.h"
#include "ui/solver/solver_dialog.h"
#include "workspace/apply_key.h"

namespace torvane::ui {
namespace {

void OpenSolver(QWidget* window, WorkspaceState& state, WorkspaceView& view) {
  // The box's text as shown, whatever the cipher commands captured.
  SolverDialog dialog(view.text(), window);
  if (dialog.exec() != QDialog::Accepted) return;
  switch (dialog.choice()) {
    case SolverChoice::Show:
      ShowWithKey(state, view, dialog.key());
      break;
    case SolverChoice::Encipher:
      EncipherBoxWithKey(state, view, dialog.key());
      break;
    case SolverChoice::Close:
      break;
  }
}

}  // namespace

void AddSolverAction(LongTextEdit* box, WorkspaceState& state, WorkspaceView& view) {
  auto* action = new QAction(QStringLiteral("Solve Substitution\u2026"), box);
  action->setObjectName(QStringLiteral("solveSubstitution"));
  // Ctrl+K alone deletes to the end of the line in X11 text widgets; with Shift
  // it is free.
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  QObject::connect(action, &QAction::triggered, box,
                   [box, &state, &view] { OpenSolver(box->window(), state, view); });
  box->addAction(action);
}

}  // namespace torvane::ui
