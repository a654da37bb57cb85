#include "workspace/stepping.h"

#include "core/decimal_text.h"
#include "core/passes.h"
#include "workspace/capture.h"

namespace torvane {
namespace {

enum class Direction { Backward, Forward };

// A search may leave the counter at 70 or 71; stepping never goes past the last
// alphabet but starts again at the first, as it does after 70 by itself.
std::int32_t NextCipherNumber(std::int32_t current) {
  const std::int32_t next = current + 1;
  return next > kAlphabetCount || next < 1 ? 1 : next;
}

// `chooseNumber` gives the alphabet to use from the counter as it stands after
// the capture.
template <typename ChooseNumber>
void Step(WorkspaceState& state, WorkspaceView& view, Direction direction,
          ChooseNumber chooseNumber) {
  {
    const BusyPointer busy(view);
    CaptureText(state, view);
    state.cipherNumber = chooseNumber(state.cipherNumber);
    const CipherAlphabet* alphabet = AlphabetByNumber(state.cipherNumber);
    state.outputText = direction == Direction::Backward
                           ? BackwardPass(state.sourceText, alphabet)
                           : ForwardPass(state.sourceText, alphabet).text;
    view.setText(state.outputText);
    state.outputText.clear();
    state.outputText.shrink_to_fit();
    view.setValueLabel(ValueLabel::lblCNUM, DecimalText(state.cipherNumber));
  }
  if (state.cipherNumber == kAlphabetCount) state.cipherNumber = 0;
  state.textCaptured = true;
}

}  // namespace

void CreateCipher(WorkspaceState& state, WorkspaceView& view) {
  Step(state, view, Direction::Backward, NextCipherNumber);
}

void Decipher(WorkspaceState& state, WorkspaceView& view) {
  Step(state, view, Direction::Forward, NextCipherNumber);
}

void ShowAlphabet(WorkspaceState& state, WorkspaceView& view, std::int32_t cipherNumber) {
  if (AlphabetByNumber(cipherNumber) == nullptr) return;
  Step(state, view, Direction::Forward, [cipherNumber](std::int32_t) { return cipherNumber; });
}

}  // namespace torvane
