#include "document/open_files.h"

#include "document/save_load.h"

namespace torvane {

void OpenFiles(WorkspaceState& state, WorkspaceView& view, FileAccess& files,
               std::span<const std::u16string> paths) {
  if (paths.empty()) return;
  LoadFileAt(state, view, files, paths.front());
  if (paths.size() == 1) return;

  std::u16string message = u"Torvane opens one file at a time, so these were ignored:";
  for (const std::u16string& ignored : paths.subspan(1)) {
    message += u"\n\u201C";
    message += ignored;
    message += u"\u201D";
  }
  view.showError(u"Load File", message);
}

}  // namespace torvane
