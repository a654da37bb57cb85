#pragma once

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Create Cipher": the next alphabet, from the alphabet back to reference order.
void CreateCipher(WorkspaceState& state, WorkspaceView& view);

// "Decipher": the next alphabet, from reference order into the alphabet.
void Decipher(WorkspaceState& state, WorkspaceView& view);

}  // namespace torvane
