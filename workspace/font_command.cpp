#include "workspace/font_command.h"

namespace torvane {

void ChooseFont(CommonDialog& /*dialog*/, WorkspaceView& /*view*/) {}

}  // namespace torvane
