#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

class QWidget;

namespace torvane::ui {

// "Rank Alphabets…": opens, over window, the ranking of the text "Automatic
// Decipher" would search, and shows the alphabet the user picks as "Decipher" would.
void OpenRanking(QWidget* window, WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane::ui
