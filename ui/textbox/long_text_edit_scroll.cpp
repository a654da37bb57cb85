// The text box's scroll bar, kept in step with its rows (text_rows.h).
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/textbox/long_text_edit.h"

namespace torvane::ui {

std::size_t LongTextEdit::positionInRow(const Row& row, qreal x) const {
  return rows_.positionInRow(row, x - margin());
}

qreal LongTextEdit::caretX(const Row& row, std::size_t pos) const {
  return margin() + rows_.caretX(row, pos);
}

// The scroll bar counts estimated rows; a value far from the current one is a
// jump to the same fraction of the text.
void LongTextEdit::jumpTo(int value) {
  const QScrollBar* bar = verticalScrollBar();
  if (value <= bar->minimum()) {
    rows_.scrollTo(0);
  } else if (value >= bar->maximum()) {
    rows_.scrollTo(text_.size());
  } else {
    const double fraction = static_cast<double>(value) / (bar->maximum() + bar->pageStep());
    rows_.scrollTo(static_cast<std::size_t>(fraction * static_cast<double>(text_.size())));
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

  const std::size_t top = rows_.top();
  int value = 0;
  if (top > 0 && maximum > 0) {
    if (top >= rows_.lastTop()) {
      value = maximum;
    } else {
      const double fraction =
          static_cast<double>(top) / static_cast<double>(std::max<std::size_t>(1, text_.size()));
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
    rows_.scrollRows(rows);
  } else {
    jumpTo(bar->value());
  }
  // Keep the thumb off its ends unless the view is really there.
  const bool atStart = rows_.top() == 0;
  const bool atEnd = rows_.top() >= rows_.lastTop();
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
  showPosition(caret_);
}

void LongTextEdit::showPosition(std::size_t pos) {
  rows_.scrollToShow(std::min(pos, text_.size()));
  updateScrollBar();
  viewport()->update();
}

}  // namespace torvane::ui
