#pragma once

#include "document/file_access.h"

namespace torvane::ui {

// Whole-file reads and atomic replacement on QFile and QSaveFile.
class QtFileAccess final : public FileAccess {};

}  // namespace torvane::ui
