#pragma once

#include <cstdint>

#include "workspace/workspace_state.h"
#include "workspace/workspace_view.h"

namespace torvane {

// "Create Cipher": the next alphabet, from the alphabet back to reference order.
void CreateCipher(WorkspaceState& state, WorkspaceView& view);

// "Decipher": the next alphabet, from reference order into the alphabet.
void Decipher(WorkspaceState& state, WorkspaceView& view);

// What "Decipher" does when it reaches alphabet `cipherNumber`: the alphabet
// ranking's "Show". The next "Decipher" goes on with the number after it. A number
// outside 1 to 70 names no alphabet and changes nothing.
void ShowAlphabet(WorkspaceState& state, WorkspaceView& view, std::int32_t cipherNumber);

}  // namespace torvane
