#include "document/unsaved_text.h"

namespace torvane {

bool TextWouldBeLost(const WorkspaceState& state, const WorkspaceView& view) {
  const std::u16string text = view.text();
  return !text.empty() && FingerprintOf(text) != state.fileText;
}

}  // namespace torvane
