#pragma once

#include <string>
#include <variant>

namespace torvane {

// Why a document could not be read, written or stored, in words a user can act on.
struct Failure {
  std::u16string reason;
};

// A value, or the reason there is none.
template <typename T>
using OrFailure = std::variant<T, Failure>;

}  // namespace torvane
