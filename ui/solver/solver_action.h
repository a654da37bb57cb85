#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane::ui {

class LongTextEdit;

// "Solve Substitution…" in the text box's context menu, also on Ctrl+Shift+K
// wherever the focus is in the window: opens the solver on the box's text as
// shown, and applies the key the user shows or enciphers with.
void AddSolverAction(LongTextEdit* box, WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane::ui
