#include "workspace/auto_decipher.h"

namespace torvane {

void AutoDecipher(WorkspaceState& /*state*/, WorkspaceView& /*view*/, const Clock& /*clock*/) {}

}  // namespace torvane
