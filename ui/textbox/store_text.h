#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "ui/textbox/text_store.h"

namespace torvane::ui {

// The characters in [start, end) of the store, clipped to the text, copied
// run by run into one QString.
inline QString StoreText(const TextStore& text, std::size_t start, std::size_t end) {
  start = std::min(start, text.size());
  end = std::clamp(end, start, text.size());
  QString out(static_cast<qsizetype>(end - start), Qt::Uninitialized);
  auto* write = reinterpret_cast<char16_t*>(out.data());
  text.forEachRun(start, end - start, [&write](std::u16string_view run) {
    write = std::copy(run.begin(), run.end(), write);
  });
  return out;
}

}  // namespace torvane::ui
