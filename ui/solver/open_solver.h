#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

class QWidget;

namespace torvane::ui {

// "Solve Substitution…": opens, over window, the solver on the box's text as
// shown, and applies the key the user shows or enciphers with.
void OpenSolver(QWidget* window, WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane::ui
