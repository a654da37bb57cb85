#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "workspace/plain_text_form.h"

namespace torvane {

// A plain text file's text, and the form to write it back in.
struct PlainText {
  std::u16string text;
  PlainTextForm form;
};

// The text of a file that is not a document but an ordinary text file: UTF-8 when
// the bytes are valid UTF-8 (a leading byte-order mark dropped), else
// Windows-1252. Nothing when that text holds a control character other than tab,
// carriage return and line feed, as a binary file does.
std::optional<std::u16string> DecodePlainText(std::string_view bytes);

// The same, with the file's form: its first line break (CR LF, CR or LF; LF when
// it has none) and whether it began with a byte-order mark.
std::optional<PlainText> ReadPlainText(std::string_view bytes);

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF) as
// 16-bit characters; nothing when the bytes are not that.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// Whether the start of a file, cut anywhere, even inside a UTF-8 sequence, reads
// as plain text.
bool StartsAsPlainText(std::string_view start);

// The text as UTF-8, its line breaks as they are, for another program to read.
std::string EncodeUtf8(std::u16string_view text);

// The text as a plain text file of the given form: every line break (CR LF, CR or
// LF) written as the form's, and the byte-order mark when the form has one. A text
// read by ReadPlainText and left unchanged writes back as the bytes it was read
// from, when that file keeps to one kind of line break.
std::string WritePlainText(std::u16string_view text, PlainTextForm form);

}  // namespace torvane
