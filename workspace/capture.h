#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// A cipher command reads the text box once; until a reset or a load it keeps
// working on that copy, whatever the box shows meanwhile.
inline void CaptureText(WorkspaceState& state, const WorkspaceView& view) {
  if (!state.textCaptured) state.sourceText = view.text();
}

}  // namespace torvane
