#pragma once

#include "print/printer.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Print": the text box's text in numbered pages on the default printer.
void PrintText(const WorkspaceState& state, WorkspaceView& view, Printer& printer);

}  // namespace torvane
