#pragma once

#include <optional>
#include <string_view>

#include "document/failure.h"

class QSaveFile;

namespace torvane::ui {

// Writes the bytes to the save file's temporary file and, only when every byte
// is written, renames it over the target; otherwise the target stays as it was.
// Takes the QSaveFile from the caller so that tests can give one that fails.
std::optional<Failure> ReplaceFileWith(QSaveFile& file, std::string_view bytes);

}  // namespace torvane::ui
