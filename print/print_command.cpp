#include "print/print_command.h"

namespace torvane {

void PrintText(const WorkspaceState& /*state*/, WorkspaceView& /*view*/, Printer& /*printer*/) {}

}  // namespace torvane
