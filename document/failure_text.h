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

}  // namespace torvane
