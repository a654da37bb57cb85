#include "core/passes.h"

#include <cstddef>

#include "core/substitution_kernel.h"

namespace torvane {
namespace {

// Runs `substitute(out)` into room for every input character and the kernel's
// slack, and keeps the length it returns. Where the library allows it the room
// is not zero-filled first: the fill costs about a third of a pass.
template <typename Substitute>
std::u16string SubstitutedText(std::u16string_view input, Substitute substitute) {
  const std::size_t room = input.size() + kernel::kOutputSlack;
  std::u16string text;
#if defined(__cpp_lib_string_resize_and_overwrite)
  text.resize_and_overwrite(room, [&](char16_t* out, std::size_t) { return substitute(out); });
#else
  text.resize(room);
  text.resize(substitute(text.data()));
#endif
  return text;
}

}  // namespace

ForwardPassResult ForwardPass(std::u16string_view input, const CipherAlphabet* alphabet) {
  ForwardPassResult result;
  if (alphabet == nullptr) {
    result.positionTotal = kernel::PositionTotal(input);
    return result;
  }
  // One read of the input gives both the text and the total.
  result.text = SubstitutedText(input, [&](char16_t* out) {
    const kernel::Substituted substituted =
        kernel::SubstituteWithPositionTotal(input, alphabet->forwardTable(), out);
    result.positionTotal = substituted.positionTotal;
    return substituted.length;
  });
  return result;
}

std::u16string BackwardPass(std::u16string_view input, const CipherAlphabet* alphabet) {
  if (alphabet == nullptr) return {};
  return SubstitutedText(input, [&](char16_t* out) {
    return kernel::Substitute(input, alphabet->backwardTable(), out);
  });
}

}  // namespace torvane
