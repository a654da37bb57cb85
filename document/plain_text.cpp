#include "document/plain_text.h"

#include <algorithm>
#include <array>

#include "document/windows_1252.h"

namespace torvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The lead byte of each multi-byte sequence, its length and the least code point
// it may carry (anything smaller is an overlong form).
struct SequenceKind {
  unsigned char leadMask;
  unsigned char lead;
  std::size_t length;
  char32_t least;
};
constexpr std::array<SequenceKind, 3> kSequenceKinds{{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void AppendUtf16(std::u16string& text, char32_t codePoint) {
  if (codePoint < 0x10000) {
    text.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  codePoint -= 0x10000;
  text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

}  // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      text.push_back(lead);
      ++at;
      continue;
    }
    const SequenceKind* kind = std::find_if(kSequenceKinds.begin(), kSequenceKinds.end(),
                                            [&](const SequenceKind& candidate) {
                                              return (lead & candidate.leadMask) == candidate.lead;
                                            });
    if (kind == kSequenceKinds.end()) return std::nullopt;
    const std::size_t length = kind->length;
    char32_t codePoint = lead & ~kind->leadMask & 0xFF;
    const char32_t least = kind->least;
    if (bytes.size() - at < length) return std::nullopt;
    for (std::size_t next = 1; next < length; ++next) {
      const auto byte = static_cast<unsigned char>(bytes[at + next]);
      if (!IsContinuation(byte)) return std::nullopt;
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return std::nullopt;
    }
    AppendUtf16(text, codePoint);
    at += length;
  }
  return text;
}

namespace {

// C0 and C1 controls and DELETE; tab, CR and LF are a text's own.
bool IsForeignControl(char16_t character) {
  if (character == u'\t' || character == u'\r' || character == u'\n') return false;
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

LineBreak FirstLineBreak(std::u16string_view text) {
  const std::size_t at = text.find_first_of(u"\r\n");
  if (at == std::u16string_view::npos || text[at] == u'\n') return LineBreak::Lf;
  return at + 1 < text.size() && text[at + 1] == u'\n' ? LineBreak::CrLf : LineBreak::Cr;
}

std::u16string_view LineBreakText(LineBreak lineBreak) {
  switch (lineBreak) {
    case LineBreak::CrLf:
      return u"\r\n";
    case LineBreak::Cr:
      return u"\r";
    case LineBreak::Lf:
      break;
  }
  return u"\n";
}

}  // namespace

std::optional<PlainText> ReadPlainText(std::string_view bytes) {
  PlainText read;
  read.form.byteOrderMark = bytes.starts_with(kUtf8ByteOrderMark);
  if (read.form.byteOrderMark) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  std::optional<std::u16string> text = DecodeUtf8(bytes);
  if (!text) text = DecodeWindows1252(bytes);
  if (std::any_of(text->begin(), text->end(), IsForeignControl)) return std::nullopt;
  read.form.lineBreak = FirstLineBreak(*text);
  read.text = std::move(*text);
  return read;
}

std::optional<std::u16string> DecodePlainText(std::string_view bytes) {
  std::optional<PlainText> read = ReadPlainText(bytes);
  if (!read) return std::nullopt;
  return std::move(read->text);
}

bool StartsAsPlainText(std::string_view start) {
  // A UTF-8 sequence is at most 4 bytes, so at most 3 of one can be cut off.
  for (std::size_t cut = 0; cut <= std::min<std::size_t>(3, start.size()); ++cut) {
    if (DecodePlainText(start.substr(0, start.size() - cut))) return true;
  }
  return false;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t codePoint = text[at];
    const bool high = codePoint >= 0xD800 && codePoint <= 0xDBFF;
    if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (text[at + 1] - 0xDC00);
      ++at;
    } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
      codePoint = 0xFFFD;  // a lone half of a pair stands for no character
    }
    if (codePoint < 0x80) {
      bytes.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
      bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
      bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
      bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
  }
  return bytes;
}

std::string WritePlainText(std::u16string_view text, PlainTextForm form) {
  const std::u16string_view lineBreak = LineBreakText(form.lineBreak);
  std::u16string withBreaks;
  withBreaks.reserve(text.size());
  std::size_t runStart = 0;
  for (std::size_t at = text.find_first_of(u"\r\n"); at != std::u16string_view::npos;
       at = text.find_first_of(u"\r\n", runStart)) {
    withBreaks.append(text.substr(runStart, at - runStart));
    withBreaks.append(lineBreak);
    const bool crLf = text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n';
    runStart = at + (crLf ? 2 : 1);
  }
  withBreaks.append(text.substr(runStart));
  std::string bytes = form.byteOrderMark ? std::string(kUtf8ByteOrderMark) : std::string();
  bytes += EncodeUtf8(withBreaks);
  return bytes;
}

}  // namespace torvane
