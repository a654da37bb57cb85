#include "ui/long_text_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "ui/char_scan.h"
#include "ui/long_text_accessible.h"
#include "ui/text_conversion.h"

namespace torvane::ui {
namespace {

// Enough laid-out segments for a screenful and the rows just around it.
constexpr std::size_t kLayoutCacheSize = 24;
// How far a word move or a double click looks for the word's edge.
constexpr std::size_t kWordReach = 4096;

enum class KeyAction {
  Move,
  SelectAll,
  Deselect,
  Copy,
  Cut,
  Paste,
  Undo,
  Redo,
  DeleteNext,
  DeletePreviousWord,
  DeleteNextWord,
  DeleteEndOfLine,
  DeleteLine,
  LineBreak,
};

struct KeyBinding {
  QKeySequence::StandardKey key;
  KeyAction action;
  CaretMove move;
  bool select;
};

using K = QKeySequence;
using M = CaretMove;
constexpr std::array kKeyBindings{
    KeyBinding{K::MoveToNextChar, KeyAction::Move, M::NextChar, false},
    KeyBinding{K::MoveToPreviousChar, KeyAction::Move, M::PreviousChar, false},
    KeyBinding{K::MoveToNextWord, KeyAction::Move, M::NextWord, false},
    KeyBinding{K::MoveToPreviousWord, KeyAction::Move, M::PreviousWord, false},
    KeyBinding{K::MoveToNextLine, KeyAction::Move, M::NextLine, false},
    KeyBinding{K::MoveToPreviousLine, KeyAction::Move, M::PreviousLine, false},
    KeyBinding{K::MoveToNextPage, KeyAction::Move, M::NextPage, false},
    KeyBinding{K::MoveToPreviousPage, KeyAction::Move, M::PreviousPage, false},
    KeyBinding{K::MoveToStartOfLine, KeyAction::Move, M::StartOfLine, false},
    KeyBinding{K::MoveToEndOfLine, KeyAction::Move, M::EndOfLine, false},
    KeyBinding{K::MoveToStartOfDocument, KeyAction::Move, M::StartOfDocument, false},
    KeyBinding{K::MoveToEndOfDocument, KeyAction::Move, M::EndOfDocument, false},
    KeyBinding{K::SelectNextChar, KeyAction::Move, M::NextChar, true},
    KeyBinding{K::SelectPreviousChar, KeyAction::Move, M::PreviousChar, true},
    KeyBinding{K::SelectNextWord, KeyAction::Move, M::NextWord, true},
    KeyBinding{K::SelectPreviousWord, KeyAction::Move, M::PreviousWord, true},
    KeyBinding{K::SelectNextLine, KeyAction::Move, M::NextLine, true},
    KeyBinding{K::SelectPreviousLine, KeyAction::Move, M::PreviousLine, true},
    KeyBinding{K::SelectNextPage, KeyAction::Move, M::NextPage, true},
    KeyBinding{K::SelectPreviousPage, KeyAction::Move, M::PreviousPage, true},
    KeyBinding{K::SelectStartOfLine, KeyAction::Move, M::StartOfLine, true},
    KeyBinding{K::SelectEndOfLine, KeyAction::Move, M::EndOfLine, true},
    KeyBinding{K::SelectStartOfDocument, KeyAction::Move, M::StartOfDocument, true},
    KeyBinding{K::SelectEndOfDocument, KeyAction::Move, M::EndOfDocument, true},
    KeyBinding{K::SelectAll, KeyAction::SelectAll, M::NextChar, false},
    KeyBinding{K::Deselect, KeyAction::Deselect, M::NextChar, false},
    KeyBinding{K::Copy, KeyAction::Copy, M::NextChar, false},
    KeyBinding{K::Cut, KeyAction::Cut, M::NextChar, false},
    KeyBinding{K::Paste, KeyAction::Paste, M::NextChar, false},
    KeyBinding{K::Undo, KeyAction::Undo, M::NextChar, false},
    KeyBinding{K::Redo, KeyAction::Redo, M::NextChar, false},
    KeyBinding{K::Delete, KeyAction::DeleteNext, M::NextChar, false},
    KeyBinding{K::DeleteStartOfWord, KeyAction::DeletePreviousWord, M::NextChar, false},
    KeyBinding{K::DeleteEndOfWord, KeyAction::DeleteNextWord, M::NextChar, false},
    KeyBinding{K::DeleteEndOfLine, KeyAction::DeleteEndOfLine, M::EndOfLine, false},
    KeyBinding{K::DeleteCompleteLine, KeyAction::DeleteLine, M::EndOfLine, false},
    KeyBinding{K::InsertParagraphSeparator, KeyAction::LineBreak, M::NextChar, false},
    KeyBinding{K::InsertLineSeparator, KeyAction::LineBreak, M::NextChar, false},
};

const KeyBinding* FindBinding(QKeyEvent* event) {
  for (const KeyBinding& binding : kKeyBindings) {
    if (event->matches(binding.key)) return &binding;
  }
  return nullptr;
}

bool IsTypedText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return false;
  return text.at(0).isPrint() || text.at(0) == u'\t';
}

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

std::u16string WithLfBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  ForEachLfRun(text, [&out](std::u16string_view run) { out.append(run); });
  return out;
}

std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool IsWordCharacter(char16_t c) {
  const QChar q(c);
  return q.isLetterOrNumber() || q.isMark() || c == u'_';
}

bool IsBlank(char16_t c) {
  return c != u'\n' && QChar(c).isSpace();
}

}  // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  viewport()->setCursor(Qt::IBeamCursor);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Installed once however many boxes there are.
  QAccessible::removeFactory(&LongTextAccessibleFactory);
  QAccessible::installFactory(&LongTextAccessibleFactory);
  updateScrollBar();
}

LongTextEdit::~LongTextEdit() = default;

QString LongTextEdit::toPlainText() const {
  return textRange(0, text_.size());
}

QString LongTextEdit::textRange(std::size_t start, std::size_t end) const {
  start = std::min(start, text_.size());
  end = std::clamp(end, start, text_.size());
  QString out(static_cast<qsizetype>(end - start), Qt::Uninitialized);
  auto* write = reinterpret_cast<char16_t*>(out.data());
  text_.forEachRun(start, end - start, [&write](std::u16string_view run) {
    write = std::copy(run.begin(), run.end(), write);
  });
  return out;
}

std::u16string LongTextEdit::commandText() const {
  return text_.joined(u"\r\n");
}

void LongTextEdit::setCommandText(std::u16string_view text) {
  TextStore replacement;
  ForEachLfRun(text, [&replacement](std::u16string_view run) { replacement.append(run); });
  replaceWhole(std::move(replacement));
}

void LongTextEdit::setPlainText(const QString& text) {
  setCommandText(View(text));
}

void LongTextEdit::insertPlainText(const QString& text) {
  const TextCaret selection = textCursor();
  edit(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(),
       WithLfBreaks(View(text)), false);
}

void LongTextEdit::replaceRange(std::size_t start, std::size_t end, const QString& text) {
  start = std::min(start, text_.size());
  end = std::clamp(end, start, text_.size());
  edit(start, end - start, WithLfBreaks(View(text)), false);
}

void LongTextEdit::setSelection(std::size_t anchor, std::size_t position) {
  anchor_ = std::min(anchor, text_.size());
  moveCaret(position, true);
}

QString LongTextEdit::selectedText() const {
  const TextCaret selection = textCursor();
  return textRange(selection.selectionStart(), selection.selectionEnd());
}

// ---- Layout ----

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
  const QTextLine line = laid(row.segment).layout->lineAt(row.line);
  std::size_t pos = row.segment.start + static_cast<std::size_t>(line.xToCursor(x - margin()));
  pos = std::clamp(pos, row.start, row.end);
  // The end of a wrapped row is the start of the next one: stay on this row.
  if (pos == row.end && endsAtWrap(row) && row.end > row.start) --pos;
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

// ---- Editing ----

void LongTextEdit::edit(std::size_t pos, std::size_t count, std::u16string inserted, bool typed) {
  pos = std::min(pos, text_.size());
  count = std::min(count, text_.size() - pos);
  if (count == 0 && inserted.empty()) return;
  const bool announce = QAccessible::isActive();
  if (announce && count > 0) {
    QAccessibleTextRemoveEvent removal(this, static_cast<int>(pos), textRange(pos, pos + count));
    QAccessible::updateAccessibility(&removal);
  }
  if (count > 0 && count == text_.size()) {
    // Typing or pasting over everything: the old text moves to the history whole.
    TextStore replacement;
    replacement.append(inserted);
    TextEdit whole;
    whole.otherWholeText = std::move(text_);
    text_ = std::move(replacement);
    history_.record(std::move(whole));
    top_ = 0;
    if (announce && !inserted.empty()) {
      QAccessibleTextInsertEvent insertion(this, 0, ToQString(inserted));
      QAccessible::updateAccessibility(&insertion);
    }
    afterTextChange(inserted.size());
    return;
  }
  TextEdit record{pos, text_.mid(pos, count), inserted.size(), std::nullopt, typed};
  text_.replace(pos, count, inserted);
  const std::size_t caret = pos + inserted.size();
  if (pos < top_) top_ = pos + count <= top_ ? top_ - count + inserted.size() : pos;
  if (announce && !inserted.empty()) {
    QAccessibleTextInsertEvent insertion(this, static_cast<int>(pos), ToQString(inserted));
    QAccessible::updateAccessibility(&insertion);
  }
  inserted = {};  // the text holds it now
  history_.record(std::move(record));
  afterTextChange(caret);
}

void LongTextEdit::replaceWhole(TextStore replacement) {
  const bool announce = QAccessible::isActive();
  const QString before = announce ? toPlainText() : QString();
  TextEdit record;
  record.otherWholeText = std::move(text_);
  text_ = std::move(replacement);
  history_.record(std::move(record));
  top_ = 0;
  afterTextChange(0);
  if (announce) {
    QAccessibleTextUpdateEvent update(this, 0, before, toPlainText());
    QAccessible::updateAccessibility(&update);
  }
}

void LongTextEdit::afterTextChange(std::size_t caret) {
  invalidateLayout();
  caret_ = anchor_ = std::min(caret, text_.size());
  goalX_.reset();
  top_ = rowAt(std::min(top_, text_.size())).start;
  ensureCaretVisible();
  restartBlink();
  emit textChanged();
  emit cursorPositionChanged();
}

void LongTextEdit::deleteSelection() {
  const TextCaret selection = textCursor();
  if (!selection.hasSelection()) return;
  edit(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(), {},
       false);
}

void LongTextEdit::insertTyped(const QString& text) {
  const TextCaret selection = textCursor();
  const bool oneCharacter = !selection.hasSelection() && text.size() == 1;
  edit(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(),
       WithLfBreaks(View(text)), oneCharacter);
}

void LongTextEdit::deleteBackward(bool word) {
  if (textCursor().hasSelection()) return deleteSelection();
  const std::size_t from = word ? previousWord(caret_) : previousCharacter(caret_);
  edit(from, caret_ - from, {}, false);
}

void LongTextEdit::deleteForward(bool word) {
  if (textCursor().hasSelection()) return deleteSelection();
  const std::size_t to = word ? nextWord(caret_) : nextCharacter(caret_);
  edit(caret_, to - caret_, {}, false);
}

void LongTextEdit::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  restartBlink();
  emit cursorPositionChanged();
}

void LongTextEdit::undo() {
  if (!history_.canUndo()) return;
  afterTextChange(history_.undo(text_));
}

void LongTextEdit::redo() {
  if (!history_.canRedo()) return;
  afterTextChange(history_.redo(text_));
}

void LongTextEdit::copy() {
  if (textCursor().hasSelection()) QApplication::clipboard()->setText(selectedText());
}

void LongTextEdit::cut() {
  copy();
  deleteSelection();
}

void LongTextEdit::paste() {
  const QString text = QApplication::clipboard()->text();
  if (!text.isEmpty()) insertPlainText(text);
}

void LongTextEdit::clear() {
  setCommandText({});
}

// ---- The caret ----

std::size_t LongTextEdit::nextCharacter(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  if (QChar::isHighSurrogate(text_.at(pos)) && pos + 1 < text_.size() &&
      QChar::isLowSurrogate(text_.at(pos + 1))) {
    return pos + 2;
  }
  return pos + 1;
}

std::size_t LongTextEdit::previousCharacter(std::size_t pos) const {
  if (pos == 0) return 0;
  if (pos >= 2 && QChar::isLowSurrogate(text_.at(pos - 1)) &&
      QChar::isHighSurrogate(text_.at(pos - 2))) {
    return pos - 2;
  }
  return pos - 1;
}

// Past the rest of this word and the blanks after it, as QTextCursor::NextWord goes.
std::size_t LongTextEdit::nextWord(std::size_t pos) const {
  const std::u16string window = text_.mid(pos, kWordReach);
  std::size_t i = 0;
  while (i < window.size() && IsWordCharacter(window[i])) ++i;
  if (i == 0 && i < window.size()) ++i;
  while (i < window.size() && IsBlank(window[i])) ++i;
  return pos + i;
}

std::size_t LongTextEdit::previousWord(std::size_t pos) const {
  const std::size_t from = pos - std::min(pos, kWordReach);
  const std::u16string window = text_.mid(from, pos - from);
  std::size_t i = window.size();
  while (i > 0 && IsBlank(window[i - 1])) --i;
  const std::size_t wordEnd = i;
  while (i > 0 && IsWordCharacter(window[i - 1])) --i;
  if (i == wordEnd && i > 0) --i;
  return from + i;
}

std::size_t LongTextEdit::moved(std::size_t from, CaretMove move) {
  switch (move) {
    case CaretMove::NextChar:
      return nextCharacter(from);
    case CaretMove::PreviousChar:
      return previousCharacter(from);
    case CaretMove::NextWord:
      return nextWord(from);
    case CaretMove::PreviousWord:
      return previousWord(from);
    case CaretMove::NextLine:
    case CaretMove::PreviousLine:
    case CaretMove::NextPage:
    case CaretMove::PreviousPage: {
      const bool down = move == CaretMove::NextLine || move == CaretMove::NextPage;
      const bool page = move == CaretMove::NextPage || move == CaretMove::PreviousPage;
      Row row = rowAt(from);
      if (!goalX_) goalX_ = caretX(row, from);
      const int steps = page ? visibleRows() : 1;
      for (int i = 0; i < steps; ++i) {
        const std::optional<Row> next = down ? nextRow(row) : previousRow(row);
        if (!next) return i == 0 ? (down ? text_.size() : 0) : positionInRow(row, *goalX_);
        row = *next;
      }
      if (page) scrollRows(down ? steps : -steps);
      return positionInRow(row, *goalX_);
    }
    case CaretMove::StartOfLine:
      return rowAt(from).start;
    case CaretMove::EndOfLine: {
      const Row row = rowAt(from);
      return endsAtWrap(row) && row.end > row.start ? row.end - 1 : row.end;
    }
    case CaretMove::StartOfDocument:
      return 0;
    case CaretMove::EndOfDocument:
      return text_.size();
  }
  return from;
}

void LongTextEdit::moveCaret(std::size_t pos, bool keepAnchor) {
  caret_ = std::min(pos, text_.size());
  if (!keepAnchor) anchor_ = caret_;
  ensureCaretVisible();
  restartBlink();
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(caret_));
    QAccessible::updateAccessibility(&moved);
    const TextCaret selection = textCursor();
    if (selection.hasSelection()) {
      QAccessibleTextSelectionEvent selected(this, static_cast<int>(selection.selectionStart()),
                                             static_cast<int>(selection.selectionEnd()));
      QAccessible::updateAccessibility(&selected);
    }
  }
  emit cursorPositionChanged();
}

void LongTextEdit::restartBlink() {
  caretShown_ = true;
  blink_.stop();
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) blink_.start(flash / 2, this);
  viewport()->update();
}

std::optional<QPointF> LongTextEdit::pointOf(std::size_t pos) const {
  std::optional<Row> row = rowAt(top_);
  for (int i = 0; row && i <= visibleRows(); ++i, row = nextRow(*row)) {
    if (rowHolds(*row, pos)) return QPointF(caretX(*row, pos), i * rowHeight());
  }
  return std::nullopt;
}

QRect LongTextEdit::caretRect() const {
  const std::optional<QPointF> point = pointOf(caret_);
  if (!point) return {};
  return QRect(point->toPoint(), QSize(1, rowHeight()));
}

QRect LongTextEdit::characterRect(std::size_t pos) const {
  const std::optional<QPointF> point = pointOf(pos);
  if (!point) return {};
  const std::optional<QPointF> after = pointOf(nextCharacter(pos));
  const qreal width = after && after->y() == point->y() ? after->x() - point->x() : 0;
  return QRectF(*point, QSizeF(std::max<qreal>(width, 1), rowHeight())).toAlignedRect();
}

std::size_t LongTextEdit::positionAt(const QPoint& point) const {
  Row row = rowAt(top_);
  for (int i = 0; i < point.y() / rowHeight(); ++i) {
    const std::optional<Row> next = nextRow(row);
    if (!next) return point.y() >= 0 ? positionInRow(row, point.x()) : row.start;
    row = *next;
  }
  return positionInRow(row, point.x());
}

void LongTextEdit::selectWordAt(std::size_t pos) {
  const std::size_t from = pos - std::min(pos, kWordReach);
  const std::u16string window = text_.mid(from, 2 * kWordReach);
  std::size_t start = pos - from;
  std::size_t end = start;
  while (start > 0 && IsWordCharacter(window[start - 1])) --start;
  while (end < window.size() && IsWordCharacter(window[end])) ++end;
  if (start == end) end = std::min(window.size(), end + 1);
  anchor_ = from + start;
  moveCaret(from + end, true);
}

// ---- Events ----

bool LongTextEdit::handleKey(QKeyEvent* event) {
  const KeyBinding* binding = FindBinding(event);
  if (binding) {
    switch (binding->action) {
      case KeyAction::Move: {
        const CaretMove move = binding->move;
        const bool vertical = move == CaretMove::NextLine || move == CaretMove::PreviousLine ||
                              move == CaretMove::NextPage || move == CaretMove::PreviousPage;
        if (!vertical) goalX_.reset();
        const TextCaret selection = textCursor();
        std::size_t to = 0;
        if (!binding->select && selection.hasSelection() && move == CaretMove::NextChar) {
          to = selection.selectionEnd();
        } else if (!binding->select && selection.hasSelection() &&
                   move == CaretMove::PreviousChar) {
          to = selection.selectionStart();
        } else {
          to = moved(caret_, move);
        }
        const std::optional<qreal> goal = goalX_;
        moveCaret(to, binding->select);
        goalX_ = goal;
        return true;
      }
      case KeyAction::SelectAll:
        selectAll();
        return true;
      case KeyAction::Deselect:
        moveCaret(caret_, false);
        return true;
      case KeyAction::Copy:
        copy();
        return true;
      case KeyAction::Cut:
        cut();
        return true;
      case KeyAction::Paste:
        paste();
        return true;
      case KeyAction::Undo:
        undo();
        return true;
      case KeyAction::Redo:
        redo();
        return true;
      case KeyAction::DeleteNext:
        deleteForward(false);
        return true;
      case KeyAction::DeletePreviousWord:
        deleteBackward(true);
        return true;
      case KeyAction::DeleteNextWord:
        deleteForward(true);
        return true;
      case KeyAction::DeleteEndOfLine: {
        // As QPlainTextEdit: to the end of the row, or the selection.
        if (textCursor().hasSelection()) {
          deleteSelection();
        } else {
          const Row row = rowAt(caret_);
          edit(caret_, row.end - std::min(row.end, caret_), {}, false);
        }
        return true;
      }
      case KeyAction::DeleteLine: {
        const std::size_t start = text_.lineStart(caret_);
        edit(start, text_.lineEnd(caret_) - start, {}, false);
        return true;
      }
      case KeyAction::LineBreak:
        insertTyped(QStringLiteral("\n"));
        return true;
    }
  }
  if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
    deleteBackward(false);
    return true;
  }
  if (IsTypedText(event)) {
    insertTyped(event->text());
    return true;
  }
  return false;
}

bool LongTextEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Keys the box uses for editing are not window shortcuts while it has the focus.
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    if (FindBinding(key) || (plain && (IsTypedText(key) || key->key() == Qt::Key_Backspace))) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
  if (handleKey(event)) {
    event->accept();
  } else {
    QAbstractScrollArea::keyPressEvent(event);
  }
}

bool LongTextEdit::focusNextPrevChild(bool) {
  return false;
}  // Tab types a tab, as in QPlainTextEdit

void LongTextEdit::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int height = rowHeight();
  const int width = viewport()->width();
  const TextCaret selection = textCursor();

  std::vector<Row> rows;
  for (std::optional<Row> row = rowAt(top_);
       row && static_cast<int>(rows.size()) * height < viewport()->height(); row = nextRow(*row)) {
    rows.push_back(*row);
  }
  // Each segment's rows in one call, so that no line is drawn twice where a
  // line's own height is a little more than a row's.
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1].segment == rows[first].segment) ++last;
    const Row& top = rows[first];
    const int y = static_cast<int>(first) * height;
    QTextLayout* layout = laid(top.segment).layout.get();
    const QPointF offset(margin(), y - top.line * height);
    QList<QTextLayout::FormatRange> selections;
    const std::size_t from = std::max(selection.selectionStart(), top.start);
    const std::size_t to = std::min(selection.selectionEnd(), rows[last].end);
    if (from < to) {
      QTextLayout::FormatRange range;
      range.start = static_cast<int>(from - top.segment.start);
      range.length = static_cast<int>(to - from);
      range.format.setBackground(palette().brush(QPalette::Highlight));
      range.format.setForeground(palette().brush(QPalette::HighlightedText));
      selections.append(range);
    }
    const int band = static_cast<int>(last - first + 1) * height;
    layout->draw(&painter, offset, selections, QRectF(0, y + 1, width, band - 2));
    for (std::size_t i = first; i <= last; ++i) {
      if (hasFocus() && rowHolds(rows[i], caret_)) {
        paintCaret(painter, *layout, offset, rows[i], static_cast<int>(i) * height);
      }
    }
    first = last + 1;
  }
}

void LongTextEdit::paintCaret(QPainter& painter, QTextLayout& layout, const QPointF& offset,
                              const Row& row, int y) const {
  if (!preedit_.isEmpty()) {
    // What the input method is composing shows at the caret, underlined.
    QFont underlined = font();
    underlined.setUnderline(true);
    painter.setFont(underlined);
    const QRectF box(QPointF(caretX(row, caret_), y),
                     QSizeF(QFontMetricsF(underlined).horizontalAdvance(preedit_), rowHeight()));
    painter.fillRect(box, palette().base());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
  } else if (caretShown_) {
    layout.drawCursor(&painter, offset, static_cast<int>(caret_ - row.segment.start), 1);
  }
}

void LongTextEdit::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  invalidateLayout();
  top_ = rowAt(top_).start;
  updateScrollBar();
}

void LongTextEdit::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    invalidateLayout();
    top_ = rowAt(top_).start;
    updateScrollBar();
    viewport()->update();
  }
}

void LongTextEdit::mousePressEvent(QMouseEvent* event) {
  QClipboard* clipboard = QApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    // X11's middle-button paste of the last selection, at the pointer.
    const QString selected = clipboard->text(QClipboard::Selection);
    moveCaret(positionAt(event->position().toPoint()), false);
    if (!selected.isEmpty()) insertPlainText(selected);
    return;
  }
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  goalX_.reset();
  selecting_ = true;
  moveCaret(positionAt(event->position().toPoint()),
            event->modifiers().testFlag(Qt::ShiftModifier));
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  QPoint point = event->position().toPoint();
  // Dragging past an edge scrolls a row at a time.
  if (point.y() < 0) scrollRows(-1);
  if (point.y() >= viewport()->height()) scrollRows(1);
  point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
  moveCaret(positionAt(point), true);
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  selecting_ = false;
  QClipboard* clipboard = QApplication::clipboard();
  if (clipboard->supportsSelection() && textCursor().hasSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
  selectWordAt(positionAt(event->position().toPoint()));
}

void LongTextEdit::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  restartBlink();
}

void LongTextEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  caretShown_ = false;
  viewport()->update();
}

void LongTextEdit::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  caretShown_ = !caretShown_;
  viewport()->update(caretRect().adjusted(-2, 0, 2, 0));
}

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
    const TextCaret selection = textCursor();
    std::size_t start = selection.selectionStart();
    std::size_t end = selection.selectionEnd();
    if (!selection.hasSelection() && event->replacementLength() > 0) {
      const auto shifted = static_cast<long long>(caret_) + event->replacementStart();
      start = static_cast<std::size_t>(
          std::clamp<long long>(shifted, 0, static_cast<long long>(text_.size())));
      end = std::min(text_.size(), start + static_cast<std::size_t>(event->replacementLength()));
    }
    edit(start, end - start, WithLfBreaks(View(event->commitString())), false);
  }
  preedit_ = event->preeditString();
  viewport()->update();
  event->accept();
}

QVariant LongTextEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  // The input method sees the caret's segment, a few thousand characters at most.
  const TextSegment around = SegmentAt(text_, caret_);
  const auto local = [&around](std::size_t pos) {
    return static_cast<int>(std::clamp(pos, around.start, around.end) - around.start);
  };
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return caretRect();
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return local(caret_);
    case Qt::ImAnchorPosition:
      return local(anchor_);
    case Qt::ImSurroundingText:
      return textRange(around.start, around.end);
    case Qt::ImCurrentSelection:
      return selectedText();
    case Qt::ImAbsolutePosition:
      return static_cast<qlonglong>(caret_);
    case Qt::ImTextBeforeCursor:
      return textRange(around.start, caret_);
    case Qt::ImTextAfterCursor:
      return textRange(caret_, around.end);
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

QMenu* LongTextEdit::createStandardContextMenu(const QPoint&) {
  auto* menu = new QMenu(this);
  const TextCaret selection = textCursor();
  const auto add = [this, menu](const QString& text, QKeySequence::StandardKey key,
                                const char* name, bool enabled, auto slot) {
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(shortcut.isEmpty() ? text : text + u'\t' + shortcut);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, slot);
  };
  add(tr("&Undo"), QKeySequence::Undo, "edit-undo", isUndoAvailable(), &LongTextEdit::undo);
  add(tr("&Redo"), QKeySequence::Redo, "edit-redo", isRedoAvailable(), &LongTextEdit::redo);
  menu->addSeparator();
  add(tr("Cu&t"), QKeySequence::Cut, "edit-cut", selection.hasSelection(), &LongTextEdit::cut);
  add(tr("&Copy"), QKeySequence::Copy, "edit-copy", selection.hasSelection(), &LongTextEdit::copy);
  add(tr("&Paste"), QKeySequence::Paste, "edit-paste", !QApplication::clipboard()->text().isEmpty(),
      &LongTextEdit::paste);
  add(tr("Delete"), QKeySequence::UnknownKey, "edit-delete", selection.hasSelection(),
      &LongTextEdit::deleteSelection);
  menu->addSeparator();
  add(tr("Select All"), QKeySequence::SelectAll, "select-all", !text_.empty(),
      &LongTextEdit::selectAll);
  return menu;
}

}  // namespace torvane::ui
