#pragma once

// How GoogleTest shows the texts that tests compare, in failure messages. It
// prints std::u16string itself (u"Th\xE9"); without these, a QString would show
// as a list of "2-byte object <54-00>" and a QByteArray as a list of characters
// with their codes. Every test includes this header (tests/CMakeLists.txt).

#include <cstdio>
#include <ostream>
#include <string>

namespace torvane::testing {

// Line breaks, tabs and other control characters escaped, so that "a\r\nb" and
// "a\nb" never look alike; everything else as it is, in UTF-8.
inline std::string QuotedText(const std::string& utf8) {
  std::string quoted = "\"";
  for (const char byte : utf8) {
    const auto code = static_cast<unsigned char>(byte);
    if (byte == '\r') {
      quoted += "\\r";
    } else if (byte == '\n') {
      quoted += "\\n";
    } else if (byte == '\t') {
      quoted += "\\t";
    } else if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += byte;
    } else if (code < 0x20 || code == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
      quoted += escaped;
    } else {
      quoted += byte;
    }
  }
  return quoted + '"';
}

}  // namespace torvane::testing

#if __has_include(<QString>)
#include <QByteArray>
#include <QChar>
#include <QString>

// In QString's own namespace, so that GoogleTest finds them, also for the
// elements of a QStringList.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << torvane::testing::QuotedText(text.toStdString());
}

inline void PrintTo(QChar character, std::ostream* out) {
  char code[16];
  std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(character.unicode()));
  *out << torvane::testing::QuotedText(QString(character).toStdString()) << code;
}

// Printable ASCII as it is, every other byte as \xNN.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
  std::string quoted = "\"";
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && code < 0x7F && byte != '"' && byte != '\\') {
      quoted += byte;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
      quoted += escaped;
    }
  }
  *out << quoted << '"';
}
#endif
