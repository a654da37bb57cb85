#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torvane::ui {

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
