#include "core/common_words.h"

namespace torvane {

std::int64_t CountCommonWords(std::u16string_view text) {
  std::int64_t hits = 0;
  for (const std::u16string_view word : kCommonWords) {
    // Each hit resumes one character further on, so overlapping hits count.
    for (auto at = text.find(word); at != std::u16string_view::npos; at = text.find(word, at + 1)) {
      ++hits;
    }
  }
  return hits;
}

}  // namespace torvane
