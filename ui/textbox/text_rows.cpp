#include "ui/textbox/text_rows.h"

#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <memory>

#include "ui/textbox/store_text.h"

namespace torvane::ui {
namespace {

// Enough laid-out segments for a screenful and the rows just around it.
constexpr std::size_t kLayoutCacheSize = 24;

}  // namespace

struct TextRows::LaidSegment {
  TextSegment segment;
  std::unique_ptr<QTextLayout> layout;
};

TextRows::TextRows(const TextStore& text)
    : text_(text), rowHeight_(std::max(1, QFontMetrics(font_).lineSpacing())) {}

TextRows::~TextRows() = default;

void TextRows::setFont(const QFont& font, const QPaintDevice* device) {
  font_ = font;
  device_ = device;
  rowHeight_ = std::max(1, QFontMetrics(font_).lineSpacing());
  invalidate();
}

void TextRows::setWidth(qreal width) {
  width = std::max<qreal>(1, width);
  if (width == width_) return;
  width_ = width;
  invalidate();
}

void TextRows::setViewHeight(int height) {
  if (height == viewHeight_) return;
  viewHeight_ = height;
  lastTop_.reset();
}

int TextRows::visibleRows() const {
  return std::max(1, viewHeight_ / rowHeight_);
}

const TextRows::LaidSegment& TextRows::laid(const TextSegment& segment) const {
  const auto found =
      std::find_if(layouts_.begin(), layouts_.end(),
                   [&segment](const LaidSegment& l) { return l.segment == segment; });
  if (found != layouts_.end()) {
    std::rotate(found, found + 1, layouts_.end());
    return layouts_.back();
  }
  if (layouts_.size() >= kLayoutCacheSize) layouts_.erase(layouts_.begin());

  auto layout =
      std::make_unique<QTextLayout>(StoreText(text_, segment.start, segment.end), font_, device_);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  layout->beginLayout();
  for (int n = 0;; ++n) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width_);
    line.setPosition(QPointF(0, n * rowHeight_));
  }
  layout->endLayout();
  layouts_.push_back({segment, std::move(layout)});
  return layouts_.back();
}

const QTextLayout& TextRows::layout(const TextSegment& segment) const {
  return *laid(segment).layout;
}

TextRows::Row TextRows::rowOfLine(const TextSegment& segment, int line, int lineCount) const {
  const QTextLine laidLine = layout(segment).lineAt(line);
  const std::size_t start = segment.start + static_cast<std::size_t>(laidLine.textStart());
  return {segment, line, start, start + static_cast<std::size_t>(laidLine.textLength()),
          line == lineCount - 1};
}

TextRows::Row TextRows::rowAt(std::size_t pos) const {
  pos = std::min(pos, text_.size());
  const TextSegment segment = SegmentAt(text_, pos);
  const QTextLayout& laidOut = layout(segment);
  const QTextLine found = laidOut.lineForTextPosition(static_cast<int>(pos - segment.start));
  const int count = laidOut.lineCount();
  return rowOfLine(segment, found.isValid() ? found.lineNumber() : count - 1, count);
}

std::optional<TextRows::Row> TextRows::nextRow(const Row& row) const {
  if (!row.lastInSegment) {
    return rowOfLine(row.segment, row.line + 1, layout(row.segment).lineCount());
  }
  if (row.segment.end >= text_.size()) return std::nullopt;
  return rowAt(row.segment.end + (row.segment.endsLine ? 1 : 0));
}

std::optional<TextRows::Row> TextRows::previousRow(const Row& row) const {
  if (row.line > 0) return rowOfLine(row.segment, row.line - 1, layout(row.segment).lineCount());
  if (row.segment.start == 0) return std::nullopt;
  return rowAt(row.segment.start - 1);
}

bool TextRows::endsAtWrap(const Row& row) const {
  return !(row.lastInSegment && (row.segment.endsLine || row.segment.end == text_.size()));
}

bool TextRows::holds(const Row& row, std::size_t pos) const {
  return pos >= row.start && (pos < row.end || (pos == row.end && !endsAtWrap(row)));
}

std::size_t TextRows::positionInRow(const Row& row, qreal x) const {
  const QTextLayout& laidOut = layout(row.segment);
  const QTextLine line = laidOut.lineAt(row.line);
  std::size_t pos = row.segment.start + static_cast<std::size_t>(line.xToCursor(x));
  pos = std::clamp(pos, row.start, row.end);
  // The end of a wrapped row is the start of the next one: stay on this row,
  // before its last whole character.
  if (pos == row.end && endsAtWrap(row) && row.end > row.start) {
    const int before = laidOut.previousCursorPosition(static_cast<int>(pos - row.segment.start));
    pos = std::max(row.start, row.segment.start + static_cast<std::size_t>(before));
  }
  return pos;
}

qreal TextRows::caretX(const Row& row, std::size_t pos) const {
  return layout(row.segment).lineAt(row.line).cursorToX(static_cast<int>(pos - row.segment.start));
}

void TextRows::invalidate() {
  layouts_.clear();
  lastTop_.reset();
  // The first row always starts at 0.
  if (top_ > 0) top_ = rowAt(top_).start;
}

// ---- Scrolling ----

std::size_t TextRows::lastTop() const {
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

void TextRows::scrollRows(long rows) {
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

void TextRows::scrollTo(std::size_t pos) {
  top_ = pos == 0 ? 0 : std::min(rowAt(pos).start, lastTop());
}

void TextRows::scrollToShow(std::size_t pos) {
  const Row shown = rowAt(pos);
  if (shown.start < top_) {
    top_ = shown.start;
    return;
  }
  std::optional<Row> row = rowAt(top_);
  for (int i = 0; row && i < visibleRows(); ++i, row = nextRow(*row)) {
    if (row->start == shown.start) return;
  }
  Row first = shown;
  for (int i = 1; i < visibleRows(); ++i) {
    const std::optional<Row> previous = previousRow(first);
    if (!previous) break;
    first = *previous;
  }
  top_ = first.start;
}

void TextRows::followEdit(std::size_t pos, std::size_t removed, std::size_t inserted) {
  if (pos < top_) top_ = pos + removed <= top_ ? top_ - removed + inserted : pos;
}

}  // namespace torvane::ui
