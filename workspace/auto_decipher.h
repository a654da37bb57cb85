#pragma once

#include "workspace/clock.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Automatic Decipher": the first of alphabets 1 to 70 whose result holds enough
// common words, with the figures of the search.
void AutoDecipher(WorkspaceState& state, WorkspaceView& view, const Clock& clock);

}  // namespace torvane
