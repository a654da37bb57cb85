#pragma once

#include "document/file_access.h"

namespace torvane::ui {

// Reads on QFile, opened read-only; replaces files whole on QSaveFile. Only
// regular files are read or replaced: a pipe would block the window, and a
// device must never be renamed over.
class QtFileAccess final : public FileAccess {
 public:
  OrFailure<std::string> readFileStart(std::u16string_view path, std::size_t byteLimit) override;
  std::optional<Failure> replaceFile(std::u16string_view path, std::string_view bytes) override;
};

}  // namespace torvane::ui
