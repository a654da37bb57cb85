#include "document/failure_text.h"

#include <cstdio>

#include "core/decimal_text.h"

namespace torvane {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u16string CodePointName(char32_t codePoint) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(codePoint));
  return {digits, digits + std::char_traits<char>::length(digits)};
}

std::u16string Count(std::size_t value) {
  return DecimalText(static_cast<std::int64_t>(value));
}

}  // namespace

std::u16string UnmappableCharacterText(std::u16string_view name, std::u16string_view text,
                                       std::size_t index) {
  const char16_t unit = text[index];
  // A character beyond 16 bits is two units; the user knows it as one.
  const bool pair =
      IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]);
  const char32_t codePoint =
      pair ? 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[index + 1]} - 0xDC00)
           : char32_t{unit};
  const bool printable =
      pair || !(IsHighSurrogate(unit) || IsLowSurrogate(unit) || (unit >= 0x80 && unit < 0xA0));

  std::u16string message(name);
  message += u" holds the character ";
  if (printable) {
    message += u"\u201C";
    message += text.substr(index, pair ? 2 : 1);
    message += u"\u201D ";
  }
  // Appends only: a string built by prepending to a temporary trips GCC 12's false
  // -Wrestrict at -O3.
  message += u"(";
  message += CodePointName(codePoint);
  message += u") at position ";
  message += Count(index + 1);
  message += u", which the Windows-1252 code page of document files cannot store";
  return message;
}

std::u16string TooLongText(std::u16string_view name, std::size_t byteCount, std::size_t mostBytes) {
  return std::u16string(name) + u" takes " + Count(byteCount) +
         u" bytes; a document file holds at most " + Count(mostBytes);
}

std::u16string FileEndsInsideText(std::u16string_view what, std::size_t offset, std::size_t needed,
                                  std::size_t left) {
  return u"the file ends inside " + std::u16string(what) + u": it needs " + Count(needed) +
         u" bytes at offset " + Count(offset) + u", but only " + Count(left) + u" follow";
}

std::u16string NoTextInFaceNameText(char16_t character, std::size_t index) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "0x%02X", static_cast<unsigned>(character));
  std::u16string message(u"its face name holds the byte ");
  message.append(digits, digits + std::char_traits<char>::length(digits));
  message += u" at position ";
  message += Count(index + 1);
  message += u", which is not text";
  return message;
}

std::u16string PointSizeTooLargeText(int pointSize, int largest) {
  std::u16string message(u"its point size ");
  message += DecimalText(pointSize);
  message += u" is above the ";
  message += DecimalText(largest);
  message += u" points a document can have";
  return message;
}

std::u16string LoneLineBreakText(char16_t character, std::size_t index) {
  std::u16string message(u"its text holds a ");
  message += character == u'\r' ? u"carriage return without a line feed"
                                : u"line feed without a carriage return";
  message += u" at position ";
  message += Count(index + 1);
  message += u", which Torvane never writes";
  return message;
}

}  // namespace torvane
