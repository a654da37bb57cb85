#include "ui/textbox/long_text_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTextLayout>
#include <algorithm>

#include "ui/common/text_conversion.h"
#include "ui/textbox/box_line_breaks.h"
#include "ui/textbox/long_text_accessible.h"
#include "ui/textbox/long_text_edit_boundaries.h"
#include "ui/textbox/store_text.h"

namespace torvane::ui {

LongTextEdit::LongTextEdit(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_KeyCompression);
  viewport()->setCursor(Qt::IBeamCursor);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  rows_.setFont(font(), viewport());
  rows_.setWidth(viewport()->width() - 2 * margin());
  rows_.setViewHeight(viewport()->height());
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
  return StoreText(text_, start, end);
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
  setCommandText(ToU16View(text));
}

void LongTextEdit::insertPlainText(const QString& text) {
  const TextCaret selection = textCursor();
  edit(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(),
       WithLfBreaks(ToU16View(text)), false);
}

void LongTextEdit::replaceRange(std::size_t start, std::size_t end, const QString& text) {
  start = std::min(start, text_.size());
  end = std::clamp(end, start, text_.size());
  edit(start, end - start, WithLfBreaks(ToU16View(text)), false);
}

void LongTextEdit::setSelection(std::size_t anchor, std::size_t position) {
  anchor_ = std::min(anchor, text_.size());
  goalX_.reset();  // Up and Down aim at the new caret's column
  moveCaret(position, true);
}

QString LongTextEdit::selectedText() const {
  const TextCaret selection = textCursor();
  return textRange(selection.selectionStart(), selection.selectionEnd());
}

// ---- Editing ----

void LongTextEdit::edit(std::size_t pos, std::size_t count, std::u16string inserted, bool typed) {
  pos = std::min(pos, text_.size());
  count = std::min(count, text_.size() - pos);
  if (count == 0 && inserted.empty()) return;
  const bool announce = announcing();
  const QString removed = announce ? textRange(pos, pos + count) : QString();
  const QString added = announce ? ToQString(inserted) : QString();
  if (count > 0 && count == text_.size()) {
    // Typing or pasting over everything: the old text moves to the history whole.
    TextStore replacement;
    replacement.append(inserted);
    TextEdit whole;
    whole.otherWholeText = std::move(text_);
    text_ = std::move(replacement);
    history_.record(std::move(whole));
    rows_.scrollTo(0);
    if (announce) announceChange(0, removed, added);
    afterTextChange(inserted.size());
    return;
  }
  TextEdit record{pos, text_.mid(pos, count), inserted.size(), std::nullopt, typed};
  text_.replace(pos, count, inserted);
  const std::size_t caret = pos + inserted.size();
  rows_.followEdit(pos, count, inserted.size());
  if (announce) announceChange(pos, removed, added);
  inserted = {};  // the text holds it now
  history_.record(std::move(record));
  afterTextChange(caret);
}

bool LongTextEdit::announcing() const {
  return QAccessible::isActive();
}

void LongTextEdit::announceChange(std::size_t pos, const QString& removed,
                                  const QString& inserted) {
  const int at = static_cast<int>(pos);
  if (removed.isEmpty()) {
    QAccessibleTextInsertEvent event(this, at, inserted);
    QAccessible::updateAccessibility(&event);
  } else if (inserted.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, at, removed);
    QAccessible::updateAccessibility(&event);
  } else {
    QAccessibleTextUpdateEvent event(this, at, removed, inserted);
    QAccessible::updateAccessibility(&event);
  }
}

void LongTextEdit::replaceWhole(TextStore replacement) {
  const bool announce = announcing();
  const QString before = announce ? toPlainText() : QString();
  TextEdit record;
  record.otherWholeText = std::move(text_);
  text_ = std::move(replacement);
  history_.record(std::move(record));
  rows_.scrollTo(0);
  afterTextChange(0);
  if (announce && !(before.isEmpty() && text_.empty())) announceChange(0, before, toPlainText());
}

void LongTextEdit::afterTextChange(std::size_t caret) {
  rows_.invalidate();
  caret_ = anchor_ = std::min(caret, text_.size());
  goalX_.reset();
  ensureCaretVisible();
  restartBlink();
  updateMicroFocus();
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
       WithLfBreaks(ToU16View(text)), oneCharacter);
}

void LongTextEdit::deleteBackward(bool word) {
  if (textCursor().hasSelection()) return deleteSelection();
  // Backspace takes the last code point of a cluster, as QPlainTextEdit's does.
  const std::size_t from = word ? previousWord(caret_) : PreviousCodePoint(text_, caret_);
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
  updateMicroFocus();
  offerPrimarySelection();
  emit cursorPositionChanged();
}

void LongTextEdit::undo() {
  if (history_.canUndo()) swapHistory(true);
}

void LongTextEdit::redo() {
  if (history_.canRedo()) swapHistory(false);
}

void LongTextEdit::swapHistory(bool back) {
  const TextEdit& next = back ? *history_.nextUndo() : *history_.nextRedo();
  const bool announce = announcing();
  const bool whole = next.otherWholeText.has_value();
  const std::size_t pos = whole ? 0 : next.pos;
  QString removed;
  if (announce) removed = whole ? toPlainText() : textRange(pos, pos + next.presentLength);
  const std::size_t caret = back ? history_.undo(text_) : history_.redo(text_);
  if (announce) {
    const QString inserted = whole ? toPlainText() : textRange(pos, caret);
    if (!removed.isEmpty() || !inserted.isEmpty()) announceChange(pos, removed, inserted);
  }
  afterTextChange(caret);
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
  return NextClusterBoundary(text_, pos);
}

std::size_t LongTextEdit::previousCharacter(std::size_t pos) const {
  return PreviousClusterBoundary(text_, pos);
}

std::size_t LongTextEdit::nextWord(std::size_t pos) const {
  return NextWordStop(text_, pos);
}

std::size_t LongTextEdit::previousWord(std::size_t pos) const {
  return PreviousWordStop(text_, pos);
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
      Row row = rows_.rowAt(from);
      if (!goalX_) goalX_ = caretX(row, from);
      const int steps = page ? visibleRows() : 1;
      for (int i = 0; i < steps; ++i) {
        const std::optional<Row> next = down ? rows_.nextRow(row) : rows_.previousRow(row);
        if (!next) return i == 0 ? (down ? text_.size() : 0) : positionInRow(row, *goalX_);
        row = *next;
      }
      if (page) rows_.scrollRows(down ? steps : -steps);
      return positionInRow(row, *goalX_);
    }
    case CaretMove::StartOfLine:
      return rowEdges(from).first;
    case CaretMove::EndOfLine:
      return rowEdges(from).second;
    case CaretMove::StartOfDocument:
      return 0;
    case CaretMove::EndOfDocument:
      return text_.size();
  }
  return from;
}

std::pair<std::size_t, std::size_t> LongTextEdit::rowEdges(std::size_t pos) const {
  // As QTextCursor's StartOfLine and EndOfLine: a wrapped row's end is the next
  // row's start, unless the row ends with the blank it wrapped at.
  const Row row = rows_.rowAt(pos);
  const bool blank = row.end > row.start && QChar::isSpace(text_.at(row.end - 1));
  return {row.start, rows_.endsAtWrap(row) && blank ? row.end - 1 : row.end};
}

void LongTextEdit::moveCaret(std::size_t pos, bool keepAnchor) {
  caret_ = std::min(pos, text_.size());
  if (!keepAnchor) anchor_ = caret_;
  ensureCaretVisible();
  restartBlink();
  if (announcing()) {
    QAccessibleTextCursorEvent moved(this, static_cast<int>(caret_));
    QAccessible::updateAccessibility(&moved);
    const TextCaret selection = textCursor();
    if (selection.hasSelection()) {
      QAccessibleTextSelectionEvent selected(this, static_cast<int>(selection.selectionStart()),
                                             static_cast<int>(selection.selectionEnd()));
      QAccessible::updateAccessibility(&selected);
    }
  }
  // The input method's candidate window follows the caret.
  updateMicroFocus();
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
  std::optional<Row> row = rows_.rowAt(rows_.top());
  for (int i = 0; row && i <= visibleRows(); ++i, row = rows_.nextRow(*row)) {
    if (rows_.holds(*row, pos)) return QPointF(caretX(*row, pos), i * rowHeight());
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
  Row row = rows_.rowAt(rows_.top());
  for (int i = 0; i < point.y() / rowHeight(); ++i) {
    const std::optional<Row> next = rows_.nextRow(row);
    if (!next) return point.y() >= 0 ? positionInRow(row, point.x()) : row.start;
    row = *next;
  }
  return positionInRow(row, point.x());
}

void LongTextEdit::selectWordAt(std::size_t pos) {
  const auto [start, end] = WordAround(text_, pos);
  anchor_ = start;
  moveCaret(end, true);
}

void LongTextEdit::selectLineAt(std::size_t pos) {
  // As QPlainTextEdit's triple click: the whole line and its line break.
  const std::size_t end = text_.lineEnd(pos);
  anchor_ = text_.lineStart(pos);
  moveCaret(std::min(text_.size(), end + 1), true);
}

}  // namespace torvane::ui
