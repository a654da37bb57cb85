#pragma once

#include "document/file_access.h"
#include "workspace/common_dialog.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Save File": the text box and its font into currentDocument, then to a file.
void SaveFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// "Load File": a document file into currentDocument and the text box.
void LoadFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

}  // namespace torvane
