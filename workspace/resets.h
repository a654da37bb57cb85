#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// The window has opened: the next cipher command reads the text box.
void OnWindowLoad(WorkspaceState& state);

// "Reload Original": clear the workspace and show the last saved or loaded text.
void ReloadOriginal(WorkspaceState& state, WorkspaceView& view);

// "Erase Text": clear the text, the workspace and every figure.
void EraseText(WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane
