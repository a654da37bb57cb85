#pragma once

#include "core/substitution_key.h"
#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// The substitution solver's "Show": the box's text deciphered with `key`, as one
// undoable edit that keeps the text's layout (line breaks, accents, everything
// but the letters A to Z). Like "Load File", it clears the capture, so the
// cipher commands next work on the new text; the counter and figures stay.
void ShowWithKey(WorkspaceState& state, WorkspaceView& view, const SubstitutionKey& key);

// "Encipher with Key": the box's text enciphered with `key`, otherwise as ShowWithKey.
void EncipherBoxWithKey(WorkspaceState& state, WorkspaceView& view, const SubstitutionKey& key);

}  // namespace torvane
