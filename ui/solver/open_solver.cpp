#include "ui/solver/open_solver.h"

#include "ui/solver/solver_dialog.h"
#include "workspace/apply_key.h"

namespace torvane::ui {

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

}  // namespace torvane::ui
