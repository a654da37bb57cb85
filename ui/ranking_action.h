#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane::ui {

class LongTextEdit;

// "Rank Alphabets…" in the text box's context menu, also on Ctrl+Shift+R wherever
// the focus is in the window: opens the ranking of the text "Automatic Decipher"
// would search, and shows the alphabet the user picks as "Decipher" would.
void AddRankingAction(LongTextEdit* box, WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane::ui
