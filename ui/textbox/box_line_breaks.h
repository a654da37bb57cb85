#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/textbox/char_scan.h"

namespace torvane::ui {

// Calls sink(run) for each run of text between line breaks and sink(u"\n") for
// each line break: CR LF, CR, LF, U+2028 and U+2029 are each one LF in the box.
template <typename Sink>
void ForEachLfRun(std::u16string_view text, Sink sink) {
  std::size_t runStart = 0;
  for (std::size_t i = FindForeignLineBreak(text, 0); i != text.npos;
       i = FindForeignLineBreak(text, runStart)) {
    const char16_t c = text[i];
    if (i > runStart) sink(text.substr(runStart, i - runStart));
    sink(std::u16string_view(u"\n"));
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    runStart = i + 1;
  }
  if (runStart < text.size()) sink(text.substr(runStart));
}

inline std::u16string WithLfBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  ForEachLfRun(text, [&out](std::u16string_view run) { out.append(run); });
  return out;
}

}  // namespace torvane::ui
