#include "core/passes.h"

#include "core/substitution_kernel.h"

namespace torvane {
namespace {

std::u16string Substitute(std::u16string_view input, const SubstitutionTable& table) {
  std::u16string result(input.size() + kernel::kOutputSlack, u'\0');
  result.resize(kernel::Substitute(input, table, result.data()));
  return result;
}

}  // namespace

ForwardPassResult ForwardPass(std::u16string_view input, const CipherAlphabet* alphabet) {
  ForwardPassResult result;
  result.positionTotal = kernel::PositionTotal(input);
  if (alphabet != nullptr) result.text = Substitute(input, alphabet->forwardTable());
  return result;
}

std::u16string BackwardPass(std::u16string_view input, const CipherAlphabet* alphabet) {
  if (alphabet == nullptr) return {};
  return Substitute(input, alphabet->backwardTable());
}

}  // namespace torvane
