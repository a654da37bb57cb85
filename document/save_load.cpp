#include "document/save_load.h"

namespace torvane {

void SaveFile(WorkspaceState& /*state*/, WorkspaceView& /*view*/, CommonDialog& /*dialog*/,
              FileAccess& /*files*/) {}

void LoadFile(WorkspaceState& /*state*/, WorkspaceView& /*view*/, CommonDialog& /*dialog*/,
              FileAccess& /*files*/) {}

}  // namespace torvane
