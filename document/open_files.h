#pragma once

#include <span>
#include <string>

#include "document/file_access.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// Files named outside the open dialog, on the command line or by a drop on the
// window: the first loads exactly as "Load File" loads its file; the window holds
// one document, so any further file is named in a message as not loaded.
void OpenFiles(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
               std::span<const std::u16string> paths);

}  // namespace torvane
