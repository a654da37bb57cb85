#pragma once

#include <optional>

#include "document/failure.h"
#include "workspace/document_record.h"

namespace torvane {

// The largest point size a document holds: the most that the font dialogs of
// Windows, where the record format comes from, accept.
inline constexpr int kLargestDocumentPointSize = 1638;

// The record has no signature, so any file of a few bytes reads as one. What
// Torvane itself can write decides instead: nothing, when it could have written
// this record; otherwise the reason it could not. Its face names hold no control
// character and no byte Windows-1252 leaves without a character, its sizes are at
// most kLargestDocumentPointSize, and its texts write every line break as CR LF.
std::optional<Failure> NotWrittenByTorvane(const DocumentRecord& record);

}  // namespace torvane
