#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torvane::ui {

// For a QPlainTextEdit, the box before (a benchmark compares with it), whose
// document keeps paragraphs apart with U+2029 (and lines with U+2028); the
// commands count a line break as CR LF. Today's box stores one LF (text_store.h).
std::u16string BoxTextToCommandText(const QString& raw);

// CR LF, a lone LF or a lone CR each become one line break in the box.
QString CommandTextToBoxText(std::u16string_view text);

inline QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The QString's characters in place, without a copy.
inline std::u16string_view ToU16View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline std::u16string ToU16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace torvane::ui
