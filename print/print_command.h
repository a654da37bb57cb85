#pragma once

#include "print/printer_access.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Print": the text box's text in numbered pages, in the box's face name and the
// current document's point size, on the default printer. With no default
// printer it offers to save the same pages as a PDF file. A printer failure is
// shown to the user. Changes nothing in the workspace or the window.
void PrintText(const WorkspaceState& state, WorkspaceView& view, PrinterAccess& printers);

}  // namespace torvane
