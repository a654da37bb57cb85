#pragma once

#include "workspace/common_dialog.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Font": the font dialog, then its face, bold, italic and size onto the text box.
void ChooseFont(CommonDialog& dialog, WorkspaceView& view);

}  // namespace torvane
