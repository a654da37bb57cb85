#include "workspace/apply_key.h"

namespace torvane {
namespace {

void ReplaceBoxText(WorkspaceState& state, WorkspaceView& view, std::u16string_view text) {
  view.setText(text);
  state.textCaptured = false;
}

}  // namespace

void ShowWithKey(WorkspaceState& state, WorkspaceView& view, const SubstitutionKey& key) {
  ReplaceBoxText(state, view, ApplyKey(view.text(), key));
}

void EncipherBoxWithKey(WorkspaceState& state, WorkspaceView& view, const SubstitutionKey& key) {
  ReplaceBoxText(state, view, EncipherWithKey(view.text(), key));
}

}  // namespace torvane
