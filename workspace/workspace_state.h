#pragma once

#include <cstdint>
#include <string>

#include "workspace/document_record.h"
#include "workspace/plain_text_form.h"
#include "workspace/text_fingerprint.h"

namespace torvane {

// Everything the main window remembers between commands. Counts and figures are
// 64-bit so that long texts give exact figures.
struct WorkspaceState {
  std::u16string sourceText;  // the text the cipher commands work on once captured
  bool textCaptured = false;
  std::int32_t cipherNumber = 0;  // the alphabet counter shared by the cipher commands
  std::u16string outputText;      // empty between commands
  std::int64_t matchCount = 0;
  std::int64_t needsCount = 0;
  std::int64_t positionTotal = 0;
  std::int64_t operationCount = 0;
  std::int64_t opsPerSecond = 0;
  float runSeconds = 0;
  DocumentRecord currentDocument;
  // The text last loaded from or saved to a file, so that closing knows whether
  // the box holds work that no file keeps.
  TextFingerprint fileText;
  // The form of the last plain text file opened, which "Save as Plain Text…" keeps.
  PlainTextForm plainTextForm;
};

}  // namespace torvane
