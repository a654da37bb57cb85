#include "ui/textbox/text_segments.h"

#include <algorithm>

#include "ui/textbox/long_text_edit_boundaries.h"

namespace torvane::ui {
namespace {

// Where segment k of the line [lineStart, lineEnd) starts: just after the first
// space at or past its nominal start, or at that start when no space is near;
// moved on to the end of a character that would be cut there (a pair, a letter
// and its accents), so a segment's layout holds whole characters.
std::size_t SegmentBoundary(const TextStore& text, std::size_t lineStart, std::size_t lineEnd,
                            std::size_t k) {
  if (k == 0) return lineStart;
  const std::size_t nominal = lineStart + k * kSegmentLength;
  if (nominal >= lineEnd) return lineEnd;
  const std::size_t limit = std::min(lineEnd, nominal + kSegmentSlack);
  const std::size_t space = text.find(u' ', nominal, limit);
  const std::size_t start = space < limit ? space + 1 : nominal;
  return std::min(lineEnd, ClusterBoundaryAtOrAfter(text, start));
}

}  // namespace

TextSegment SegmentAt(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const std::size_t lineStart = text.lineStart(pos);
  const std::size_t lineEnd = text.lineEnd(pos);
  const bool hasBreak = lineEnd < text.size();
  std::size_t k = (pos - lineStart) / kSegmentLength;
  std::size_t start = SegmentBoundary(text, lineStart, lineEnd, k);
  while (k > 0 && (start > pos || start >= lineEnd)) {
    --k;
    start = SegmentBoundary(text, lineStart, lineEnd, k);
  }
  const std::size_t end = SegmentBoundary(text, lineStart, lineEnd, k + 1);
  return {start, end, end == lineEnd && hasBreak};
}

}  // namespace torvane::ui
