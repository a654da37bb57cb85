#pragma once

#include <cstddef>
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
// text box; a file that holds no whole record changes nothing, unless it reads as
// plain text and the user opens it as that.
void LoadFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// What "Load File" does once its dialog has chosen the path. Every other way of
// opening a file goes through here, so that it loads exactly as "Load File" does.
void LoadFileAt(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
                std::u16string_view path);

// "Save as Plain Text…": the text box's text as UTF-8, its line breaks as they
// are, into the file the save dialog chooses. The workspace and its document are
// left alone.
void SaveAsPlainText(WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// The most bytes a plain text file may have; a longer one is refused with a message.
inline constexpr std::size_t kLongestPlainText = 64 * 1024 * 1024;

}  // namespace torvane
