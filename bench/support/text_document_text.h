#pragma once

#include <QString>
#include <string>

namespace torvane::bench {

// The text of a QTextDocument (QPlainTextEdit's, the box before, which a benchmark
// compares with) as the commands count it: its raw text keeps paragraphs apart
// with U+2029 (and lines with U+2028), the commands count a line break as CR LF.
inline std::u16string BoxTextToCommandText(const QString& raw) {
  std::u16string text;
  text.reserve(static_cast<std::size_t>(raw.size()));
  for (const QChar c : raw) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      text += u"\r\n";
    } else {
      text.push_back(c.unicode());
    }
  }
  return text;
}

}  // namespace torvane::bench
