#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

// The text of a file that is not a document but an ordinary text file: UTF-8 when
// the bytes are valid UTF-8 (a leading byte-order mark dropped), else
// Windows-1252. Nothing when that text holds a control character other than tab,
// carriage return and line feed, as a binary file does.
std::optional<std::u16string> DecodePlainText(std::string_view bytes);

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) as
// 16-bit characters; nothing when the bytes are not that.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Whether the start of a file, cut anywhere, even inside a UTF-8 sequence, reads
// as plain text.
bool StartsAsPlainText(std::string_view start);

// The text as UTF-8, its line breaks as they are, for another program to read.
std::string EncodeUtf8(std::u16string_view text);

}  // namespace torvane
