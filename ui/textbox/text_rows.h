#pragma once

#include <QFont>
#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <vector>

#include "ui/textbox/text_segments.h"
#include "ui/textbox/text_store.h"

class QPaintDevice;
class QTextLayout;

namespace torvane::ui {

// The rows a text wraps into at a width, and which of them is at the top of the
// view. Only the segments (see text_segments.h) near the rows asked for are laid
// out, and the last few laid out are kept, so a text of any length costs what the
// view shows. Positions are the text's; x is counted from the rows' left edge.
class TextRows {
 public:
  // One row: a line of a segment's layout.
  struct Row {
    TextSegment segment;
    int line = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    bool lastInSegment = false;
  };

  // Reads text as it is at each call: after an edit, invalidate().
  explicit TextRows(const TextStore& text);
  ~TextRows();
  TextRows(const TextRows&) = delete;
  TextRows& operator=(const TextRows&) = delete;

  // What the rows are laid out with: the font (measured for device, or the
  // screen when none), the width they wrap at and the view's height in pixels.
  // A change lays the rows out anew and keeps the top on the row holding it.
  void setFont(const QFont& font, const QPaintDevice* device = nullptr);
  void setWidth(qreal width);
  void setViewHeight(int height);
  int rowHeight() const { return rowHeight_; }
  // Whole rows in the view's height; at least one.
  int visibleRows() const;

  Row rowAt(std::size_t pos) const;
  std::optional<Row> nextRow(const Row& row) const;
  std::optional<Row> previousRow(const Row& row) const;
  // Whether the row wraps into the next one rather than ending its line or the text.
  bool endsAtWrap(const Row& row) const;
  // Whether the caret at pos shows on this row: a wrapped row's end is the next row's start.
  bool holds(const Row& row, std::size_t pos) const;
  // The position nearest x on the row, never its wrapped end.
  std::size_t positionInRow(const Row& row, qreal x) const;
  qreal caretX(const Row& row, std::size_t pos) const;
  // The segment's layout, its line n drawn at y = n * rowHeight().
  const QTextLayout& layout(const TextSegment& segment) const;

  // Scrolling: where the first row shown starts.
  std::size_t top() const { return top_; }
  // The top that shows the text's last row at the bottom of the view.
  std::size_t lastTop() const;
  // Moves the top down (rows > 0) or up by whole rows, stopping at either end.
  void scrollRows(long rows);
  // Puts the row holding pos at the top, or the last top when that is nearer.
  // To the text's start it lays nothing out, so it may come before invalidate().
  void scrollTo(std::size_t pos);
  // Scrolls the least that shows the row holding pos.
  void scrollToShow(std::size_t pos);
  // Keeps the top on the same text when [pos, pos + removed) becomes inserted
  // characters; a top inside the replaced text goes to its start.
  void followEdit(std::size_t pos, std::size_t removed, std::size_t inserted);
  // The text or the layout changed: laid-out rows go, and the top moves to the
  // start of the row now holding it.
  void invalidate();

 private:
  struct LaidSegment;
  const LaidSegment& laid(const TextSegment& segment) const;
  Row rowOfLine(const TextSegment& segment, int line, int lineCount) const;

  const TextStore& text_;
  QFont font_;
  const QPaintDevice* device_ = nullptr;
  int rowHeight_ = 1;
  qreal width_ = 1;
  int viewHeight_ = 0;
  std::size_t top_ = 0;
  mutable std::vector<LaidSegment> layouts_;  // the most recently used last
  mutable std::optional<std::size_t> lastTop_;
};

}  // namespace torvane::ui
