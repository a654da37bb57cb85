#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "document/failure.h"

namespace torvane {

// The two things the file commands need of files, each a whole step that either
// happens or fails with a reason, so that a test double can fail either one.
class FileAccess {
 public:
  virtual ~FileAccess() = default;

  // Up to byteLimit bytes from the start of an existing file, opened for reading
  // only: a missing file is a failure, never created.
  virtual OrFailure<std::string> readFileStart(std::u16string_view path, std::size_t byteLimit) = 0;

  // Makes the file at path hold exactly these bytes, or leaves it as it was.
  virtual std::optional<Failure> replaceFile(std::u16string_view path, std::string_view bytes) = 0;
};

}  // namespace torvane
