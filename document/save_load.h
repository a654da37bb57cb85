#pragma once

#include <cstddef>
#include <string_view>

#include "document/file_access.h"
#include "workspace/common_dialog.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Save File": the text box and its font into currentDocument, then, unless the
// dialog is cancelled, exactly that record into the chosen file. True when the
// file now holds it.
bool SaveFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// "Load File": a whole record from the chosen file into currentDocument and the
// text box. A file that reads as plain text is offered as that, and changes
// nothing unless the user opens it so; any other file that holds no record
// Torvane could have written is reported and changes nothing.
void LoadFile(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog, FileAccess& files);

// What "Load File" does once its dialog has chosen the path. Every other way of
// opening a file goes through here, so that it loads exactly as "Load File" does.
void LoadFileAt(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
                std::u16string_view path);

// "Save as Plain Text…": the text box's text as UTF-8 into the file the save
// dialog chooses, in the form of the plain text file it came from (its line
// breaks and byte-order mark; LF breaks for any other text). The document and
// the rest of the workspace are left alone.
void SaveAsPlainText(WorkspaceState& state, WorkspaceView& view, CommonDialog& dialog,
                     FileAccess& files);

// The most bytes a plain text file may have; a longer one is refused with a message.
inline constexpr std::size_t kLongestPlainText = 64 * 1024 * 1024;

}  // namespace torvane
