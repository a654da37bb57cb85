#pragma once

#include <cstddef>

#include "ui/textbox/text_store.h"

namespace torvane::ui {

// A piece of one line that the box lays out on its own: a whole line, or, in a
// long line, about kSegmentLength characters ending after a space. Where a
// segment ends depends only on the line's start and the characters near that
// point, so the rows around any position are found without laying out what
// comes before them, and every look at them gives the same rows.
struct TextSegment {
  std::size_t start = 0;
  std::size_t end = 0;  // excludes the line's LF
  bool endsLine = false;

  bool operator==(const TextSegment&) const = default;
};

inline constexpr std::size_t kSegmentLength = 4096;
// How far past a segment's nominal end a space is looked for.
inline constexpr std::size_t kSegmentSlack = 256;

// The segment holding pos (0 <= pos <= text.size()); a position at a segment's
// end belongs to the next segment unless the line ends there.
TextSegment SegmentAt(const TextStore& text, std::size_t pos);

}  // namespace torvane::ui
