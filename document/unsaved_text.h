#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// Whether closing the window now would lose work: the box holds a text, and it
// is not the one last loaded from or saved to a file.
bool TextWouldBeLost(const WorkspaceState& state, const WorkspaceView& view);

}  // namespace torvane
