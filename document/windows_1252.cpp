#include "document/windows_1252.h"

#include <array>

namespace torvane {
namespace {

// Bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves unassigned read as the
// control characters of the same number, so that every file reads back whole.
constexpr std::array<char16_t, 32> kHighControlRange{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
constexpr unsigned kRangeStart = 0x80;
constexpr unsigned kRangeEnd = 0xA0;

char16_t CharacterOf(unsigned char byte) {
  if (byte >= kRangeStart && byte < kRangeEnd) return kHighControlRange[byte - kRangeStart];
  return byte;  // elsewhere Windows-1252 agrees with Latin-1
}

std::optional<unsigned char> ByteOf(char16_t character) {
  if (character < kRangeStart || (character >= kRangeEnd && character <= 0xFF)) {
    return static_cast<unsigned char>(character);
  }
  for (unsigned index = 0; index < kHighControlRange.size(); ++index) {
    if (kHighControlRange[index] == character)
      return static_cast<unsigned char>(kRangeStart + index);
  }
  return std::nullopt;
}

}  // namespace

std::u16string DecodeWindows1252(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text.push_back(CharacterOf(static_cast<unsigned char>(byte)));
  return text;
}

Windows1252Encoding EncodeWindows1252(std::u16string_view text) {
  Windows1252Encoding encoding;
  encoding.bytes.reserve(text.size());
  for (std::size_t index = 0; index < text.size(); ++index) {
    const std::optional<unsigned char> byte = ByteOf(text[index]);
    if (!byte) {
      encoding.unmappableAt = index;
      return encoding;
    }
    encoding.bytes.push_back(static_cast<char>(*byte));
  }
  return encoding;
}

}  // namespace torvane
