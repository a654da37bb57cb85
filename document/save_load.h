#pragma once

#include <string_view>

#include "document/file_access.h"
#include "workspace/common_dialog.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Save File": the text box and its font into currentDocument, then, unless the
// dialog is cancelled, exactly that record into the chosen file.
void SaveFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// "Load File": a whole record from the chosen file into currentDocument and the
// text box; a file that holds no whole record changes nothing.
void LoadFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// What "Load File" does once its dialog has named a file; the command line and a
// drop on the window name a file this way too.
void LoadFileAt(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
                std::u16string_view path);

}  // namespace torvane
