#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane {

// The reasons the document layer gives, worded in one place. `name` is how the
// user knows the field: "the text", "the face name".

// The character at `index` (0-based) of `text`, which Windows-1252 lacks, with its
// position counted from 1 as the box counts characters.
std::u16string UnmappableCharacterText(std::u16string_view name, std::u16string_view text,
                                       std::size_t index);

std::u16string TooLongText(std::u16string_view name, std::size_t byteCount, std::size_t mostBytes);

// The file holds only `left` bytes at `offset` where `what` needs `needed`.
std::u16string FileEndsInsideText(std::u16string_view what, std::size_t offset, std::size_t needed,
                                  std::size_t left);

// Why a record Torvane could not have written is some other file: the face name
// holds a byte that is not text, read as `character`, at `index` (0-based); the size is above the
// largest; the text has a carriage return or line feed (`character`) at `index`
// that is not part of a CR LF pair.
std::u16string NoTextInFaceNameText(char16_t character, std::size_t index);
std::u16string PointSizeTooLargeText(int pointSize, int largest);
std::u16string LoneLineBreakText(char16_t character, std::size_t index);

}  // namespace torvane
