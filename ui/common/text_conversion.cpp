#include "ui/common/text_conversion.h"

namespace torvane::ui {

QString CommandTextToBoxText(std::u16string_view text) {
  QString box;
  box.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      box.append(QChar(u'\n'));
    } else {
      box.append(QChar(c));
    }
  }
  return box;
}

}  // namespace torvane::ui
