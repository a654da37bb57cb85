// The text box's rows: laid out a segment at a time, near the view only, and
// the scrolling over them.
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/textbox/long_text_edit.h"

namespace torvane::ui {
namespace {

// Enough laid-out segments for a screenful and the rows just around it.
constexpr std::size_t kLayoutCacheSize = 24;

}  // namespace

const LongTextEdit::LaidSegment& LongTextEdit::laid(const TextSegment& segment) const {
  const auto found =
      std::find_if(layouts_.begin(), layouts_.end(),
                   [&segment](const LaidSegment& l) { return l.segment == segment; });
  if (found != layouts_.end()) {
    std::rotate(found, found + 1, layouts_.end());
    return layouts_.back();
  }
  if (layouts_.size() >= kLayoutCacheSize) layouts_.erase(layouts_.begin());

  auto layout =
      std::make_unique<QTextLayout>(textRange(segment.start, segment.end), font(), viewport());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qreal width = std::max<qreal>(1, viewport()->width() - 2 * margin());
  const int height = rowHeight();
  layout->beginLayout();
  for (int n = 0;; ++n) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    line.setPosition(QPointF(0, n * height));
  }
  layout->endLayout();
  layouts_.push_back({segment, std::move(layout)});
  return layouts_.back();
}

LongTextEdit::Row LongTextEdit::rowAt(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  const TextSegment segment = SegmentAt(text_, pos);
  const QTextLayout* layout = laid(segment).layout.get();
  const QTextLine found = layout->lineForTextPosition(static_cast<int>(pos - segment.start));
  const int index = found.isValid() ? found.lineNumber() : layout->lineCount() - 1;
  const QTextLine line = layout->lineAt(index);
  const std::size_t start = segment.start + static_cast<std::size_t>(line.textStart());
  return {segment, index, start, start + static_cast<std::size_t>(line.textLength()),
          index == layout->lineCount() - 1};
}

std::optional<LongTextEdit::Row> LongTextEdit::nextRow(const Row& row) const {
  if (!row.lastInSegment) {
    const QTextLine line = laid(row.segment).layout->lineAt(row.line + 1);
    const std::size_t start = row.segment.start + static_cast<std::size_t>(line.textStart());
    const int count = laid(row.segment).layout->lineCount();
    return Row{row.segment, row.line + 1, start,
               start + static_cast<std::size_t>(line.textLength()), row.line + 2 == count};
  }
  if (row.segment.end >= text_.size()) return std::nullopt;
  return rowAt(row.segment.end + (row.segment.endsLine ? 1 : 0));
}

std::optional<LongTextEdit::Row> LongTextEdit::previousRow(const Row& row) const {
  if (row.line > 0) {
    const QTextLine line = laid(row.segment).layout->lineAt(row.line - 1);
    const std::size_t start = row.segment.start + static_cast<std::size_t>(line.textStart());
    return Row{row.segment, row.line - 1, start,
               start + static_cast<std::size_t>(line.textLength()), false};
  }
  if (row.segment.start == 0) return std::nullopt;
  return rowAt(row.segment.start - 1);
}

bool LongTextEdit::endsAtWrap(const Row& row) const {
  return !(row.lastInSegment && (row.segment.endsLine || row.segment.end == text_.size()));
}

bool LongTextEdit::rowHolds(const Row& row, std::size_t pos) const {
  return pos >= row.start && (pos < row.end || (pos == row.end && !endsAtWrap(row)));
}

std::size_t LongTextEdit::positionInRow(const Row& row, qreal x) const {
  const QTextLayout& layout = *laid(row.segment).layout;
  const QTextLine line = layout.lineAt(row.line);
  std::size_t pos = row.segment.start + static_cast<std::size_t>(line.xToCursor(x - margin()));
  pos = std::clamp(pos, row.start, row.end);
  // The end of a wrapped row is the start of the next one: stay on this row,
  // before its last whole character.
  if (pos == row.end && endsAtWrap(row) && row.end > row.start) {
    const int before = layout.previousCursorPosition(static_cast<int>(pos - row.segment.start));
    pos = std::max(row.start, row.segment.start + static_cast<std::size_t>(before));
  }
  return pos;
}

qreal LongTextEdit::caretX(const Row& row, std::size_t pos) const {
  const QTextLine line = laid(row.segment).layout->lineAt(row.line);
  return margin() + line.cursorToX(static_cast<int>(pos - row.segment.start));
}

int LongTextEdit::rowHeight() const {
  return std::max(1, fontMetrics().lineSpacing());
}

int LongTextEdit::visibleRows() const {
  return std::max(1, viewport()->height() / rowHeight());
}

void LongTextEdit::invalidateLayout() {
  layouts_.clear();
  lastTop_.reset();
}

// ---- Scrolling ----

std::size_t LongTextEdit::lastTop() const {
  if (!lastTop_) {
    Row row = rowAt(text_.size());
    for (int i = 1; i < visibleRows(); ++i) {
      const std::optional<Row> previous = previousRow(row);
      if (!previous) break;
      row = *previous;
    }
    lastTop_ = row.start;
  }
  return *lastTop_;
}

void LongTextEdit::scrollRows(long rows) {
  Row row = rowAt(top_);
  if (rows > 0) {
    const std::size_t limit = lastTop();
    for (; rows > 0 && row.start < limit; --rows) {
      const std::optional<Row> next = nextRow(row);
      if (!next) break;
      row = *next;
    }
  }
  for (; rows < 0; ++rows) {
    const std::optional<Row> previous = previousRow(row);
    if (!previous) break;
    row = *previous;
  }
  top_ = row.start;
}

// The scroll bar counts estimated rows; a value far from the current one is a
// jump to the same fraction of the text.
void LongTextEdit::jumpTo(int value) {
  const QScrollBar* bar = verticalScrollBar();
  if (value <= bar->minimum()) {
    top_ = 0;
  } else if (value >= bar->maximum()) {
    top_ = lastTop();
  } else {
    const double fraction = static_cast<double>(value) / (bar->maximum() + bar->pageStep());
    const auto pos = static_cast<std::size_t>(fraction * static_cast<double>(text_.size()));
    top_ = std::min(rowAt(pos).start, lastTop());
  }
}

void LongTextEdit::updateScrollBar() {
  QScrollBar* bar = verticalScrollBar();
  const qreal charWidth = std::max<qreal>(1, QFontMetricsF(font()).averageCharWidth());
  const qreal width = std::max<qreal>(1, viewport()->width() - 2 * margin());
  const auto charsPerRow = static_cast<std::size_t>(std::max<qreal>(1, width / charWidth));
  const std::size_t estimate = text_.size() / charsPerRow + text_.lineBreakCount() + 1;
  const int rows = static_cast<int>(std::min<std::size_t>(estimate, INT_MAX / 2));
  const int visible = visibleRows();
  const int maximum = std::max(0, rows - visible);

  int value = 0;
  if (top_ > 0 && maximum > 0) {
    if (top_ >= lastTop()) {
      value = maximum;
    } else {
      const double fraction =
          static_cast<double>(top_) / static_cast<double>(std::max<std::size_t>(1, text_.size()));
      value = std::clamp(static_cast<int>(std::lround(fraction * (maximum + visible))), 1,
                         std::max(1, maximum - 1));
    }
  }
  syncingScrollBar_ = true;
  bar->setRange(0, maximum);
  bar->setPageStep(visible);
  bar->setSingleStep(1);
  bar->setValue(value);
  syncingScrollBar_ = false;
}

void LongTextEdit::scrollContentsBy(int, int dy) {
  if (syncingScrollBar_) return;
  QScrollBar* bar = verticalScrollBar();
  const int rows = -dy;
  if (std::abs(rows) <= bar->pageStep()) {
    scrollRows(rows);
  } else {
    jumpTo(bar->value());
  }
  // Keep the thumb off its ends unless the view is really there.
  const bool atStart = top_ == 0;
  const bool atEnd = top_ >= lastTop();
  int value = bar->value();
  if (atStart) value = bar->minimum();
  if (atEnd) value = bar->maximum();
  if (!atStart && !atEnd && bar->maximum() >= 2) value = std::clamp(value, 1, bar->maximum() - 1);
  if (value != bar->value() && !bar->isSliderDown()) {
    syncingScrollBar_ = true;
    bar->setValue(value);
    syncingScrollBar_ = false;
  }
  viewport()->update();
}

void LongTextEdit::ensureCaretVisible() {
  const Row caretRow = rowAt(caret_);
  if (caretRow.start < top_) {
    top_ = caretRow.start;
  } else {
    std::optional<Row> row = rowAt(top_);
    bool seen = false;
    for (int i = 0; row && i < visibleRows(); ++i, row = nextRow(*row)) {
      if (row->start == caretRow.start) {
        seen = true;
        break;
      }
    }
    if (!seen) {
      Row first = caretRow;
      for (int i = 1; i < visibleRows(); ++i) {
        const std::optional<Row> previous = previousRow(first);
        if (!previous) break;
        first = *previous;
      }
      top_ = first.start;
    }
  }
  updateScrollBar();
  viewport()->update();
}

void LongTextEdit::showPosition(std::size_t pos) {
  const std::size_t keep = caret_;
  caret_ = std::min(pos, text_.size());
  ensureCaretVisible();
  caret_ = keep;
}

}  // namespace torvane::ui
