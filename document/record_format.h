#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "document/failure.h"
#include "workspace/document_record.h"

namespace torvane {

// A document file is one record at offset 0, with no header:
//   u16 L1, L1 bytes of bodyText, u16 L2, L2 bytes of faceName, i16 pointSize,
// all little-endian, the strings in Windows-1252 without a terminator.

// The most bytes a string may have when written. A count of 65,535 is readable,
// but writing stops one short of it.
inline constexpr std::size_t kMostStringBytes = 65534;

// The most bytes a record read from a file can span; anything after it is ignored.
inline constexpr std::size_t kLongestReadableRecord = 2 + 65535 + 2 + 65535 + 2;

// The record's bytes, or why it cannot be stored exactly: a string too long for
// its count or a character Windows-1252 lacks.
OrFailure<std::string> EncodeRecord(const DocumentRecord& record);

// The record at the start of the bytes, or where they end too early.
OrFailure<DocumentRecord> DecodeRecord(std::string_view bytes);

}  // namespace torvane
