// The text box's events: keys, mouse, painting, focus, input methods, the menu.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <algorithm>

#include "ui/common/text_conversion.h"
#include "ui/textbox/box_line_breaks.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/textbox/text_box_keys.h"

namespace torvane::ui {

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
        if (binding->select) offerPrimarySelection();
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
        // As QPlainTextEdit: from the anchor to the end of the line (not of the
        // row); just before the line's end, the last character.
        const std::size_t lineEnd = text_.lineEnd(caret_);
        const std::size_t to = caret_ + 1 == lineEnd ? nextCharacter(caret_) : lineEnd;
        const std::size_t from = std::min(anchor_, std::min(to, caret_));
        edit(from, std::max(anchor_, to) - from, {}, false);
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

bool LongTextEdit::focusNextPrevChild(bool next) {
  // Otherwise Tab types a tab, as in QPlainTextEdit.
  return tabChangesFocus_ && QAbstractScrollArea::focusNextPrevChild(next);
}

// Text dragged in goes in where it is dropped, as one edit; the box takes no files.
void LongTextEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void LongTextEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void LongTextEdit::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) return;
  const std::size_t at = positionAt(event->position().toPoint());
  const TextCaret selection = textCursor();
  const bool ours = draggedOut_ && selection.hasSelection();
  if (ours && event->proposedAction() == Qt::MoveAction) {
    // The box's own selection dragged within it: moved, as one edit; dropped
    // on itself, nothing happens.
    const std::size_t start = selection.selectionStart();
    const std::size_t end = selection.selectionEnd();
    if (at >= start && at <= end) return event->ignore();
    const std::u16string moved = text_.mid(start, end - start);
    const std::size_t from = std::min(at, start);
    const std::size_t to = std::max(at, end);
    std::u16string span =
        at < start ? moved + text_.mid(at, start - at) : text_.mid(end, at - end) + moved;
    edit(from, to - from, std::move(span), false);
    const std::size_t movedStart = at < start ? at : at - moved.size();
    anchor_ = movedStart;
    moveCaret(movedStart + moved.size(), true);
    draggedOut_ = false;  // moved here: nothing left to take out
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return;
  }
  replaceRange(at, at, event->mimeData()->text());
  event->acceptProposedAction();
}

// A press on the selection may start dragging it; one that does not drag
// places the caret on release, as in QPlainTextEdit.
void LongTextEdit::dragSelection() {
  const TextCaret selection = textCursor();
  auto* data = new QMimeData;
  data->setText(selectedText());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  draggedOut_ = true;
  const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // Moved into another program: the text leaves the box.
  if (action == Qt::MoveAction && draggedOut_ && drag->target() != viewport() &&
      drag->target() != this) {
    edit(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(), {},
         false);
  }
  draggedOut_ = false;
}

void LongTextEdit::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const int height = rowHeight();
  const int width = viewport()->width();
  const TextCaret selection = textCursor();

  std::vector<Row> rows;
  for (std::optional<Row> row = rows_.rowAt(rows_.top());
       row && static_cast<int>(rows.size()) * height < viewport()->height();
       row = rows_.nextRow(*row)) {
    rows.push_back(*row);
  }
  // Each segment's rows in one call, so that no line is drawn twice where a
  // line's own height is a little more than a row's.
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1].segment == rows[first].segment) ++last;
    const Row& top = rows[first];
    const int y = static_cast<int>(first) * height;
    const QTextLayout& layout = rows_.layout(top.segment);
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
    layout.draw(&painter, offset, selections, QRectF(0, y + 1, width, band - 2));
    for (std::size_t i = first; i <= last; ++i) {
      if (hasFocus() && rows_.holds(rows[i], caret_)) {
        paintCaret(painter, layout, offset, rows[i], static_cast<int>(i) * height);
      }
    }
    first = last + 1;
  }
}

void LongTextEdit::paintCaret(QPainter& painter, const QTextLayout& layout, const QPointF& offset,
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
  rows_.setWidth(viewport()->width() - 2 * margin());
  rows_.setViewHeight(viewport()->height());
  updateScrollBar();
}

void LongTextEdit::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    rows_.setFont(font(), viewport());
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
  if (isTripleClick(event->position().toPoint())) {
    tripleClick_.stop();
    selecting_ = false;
    selectLineAt(positionAt(event->position().toPoint()));
    offerPrimarySelection();
    return;
  }
  const std::size_t at = positionAt(event->position().toPoint());
  const TextCaret selection = textCursor();
  if (!event->modifiers().testFlag(Qt::ShiftModifier) && selection.hasSelection() &&
      at >= selection.selectionStart() && at <= selection.selectionEnd()) {
    dragFrom_ = event->position().toPoint();
    return;
  }
  selecting_ = true;
  moveCaret(at, event->modifiers().testFlag(Qt::ShiftModifier));
}

bool LongTextEdit::isTripleClick(const QPoint& point) const {
  return tripleClick_.isActive() &&
         (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
}

// A QMimeData that reads a long selection only when another program asks for
// it, so that selecting 100 MiB with the keys does not copy it at every key.
class LazySelection final : public QMimeData {
 public:
  LazySelection(const LongTextEdit* box, std::size_t start, std::size_t end)
      : box_(box), start_(start), end_(end) {}
  QStringList formats() const override { return {QStringLiteral("text/plain")}; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType) const override {
    if (!box_ || !mimeType.startsWith(QLatin1String("text/plain"))) return {};
    return box_->textRange(start_, end_);
  }

 private:
  QPointer<const LongTextEdit> box_;
  std::size_t start_;
  std::size_t end_;
};

// On X11 the selection, however it was made, is what a middle click pastes.
void LongTextEdit::offerPrimarySelection() {
  QClipboard* clipboard = QApplication::clipboard();
  const TextCaret selection = textCursor();
  if (!clipboard->supportsSelection() || !selection.hasSelection()) return;
  constexpr std::size_t kCopiedAtOnce = std::size_t{1} << 16;
  if (selection.selectionEnd() - selection.selectionStart() <= kCopiedAtOnce) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  } else {
    clipboard->setMimeData(
        new LazySelection(this, selection.selectionStart(), selection.selectionEnd()),
        QClipboard::Selection);
  }
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - *dragFrom_).manhattanLength() >=
          QApplication::startDragDistance()) {
    dragFrom_.reset();
    return dragSelection();
  }
  if (!selecting_ || !(event->buttons() & Qt::LeftButton)) return;
  QPoint point = event->position().toPoint();
  // Dragging past an edge scrolls a row at a time.
  if (point.y() < 0) rows_.scrollRows(-1);
  if (point.y() >= viewport()->height()) rows_.scrollRows(1);
  point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
  moveCaret(positionAt(point), true);
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(event);
  selecting_ = false;
  if (dragFrom_) {
    dragFrom_.reset();
    moveCaret(positionAt(event->position().toPoint()), false);
  }
  offerPrimarySelection();
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mouseDoubleClickEvent(event);
  selectWordAt(positionAt(event->position().toPoint()));
  offerPrimarySelection();
  doubleClickPoint_ = event->position().toPoint();
  tripleClick_.start(QApplication::doubleClickInterval(), this);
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
  if (event->timerId() == tripleClick_.timerId()) return tripleClick_.stop();
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  caretShown_ = !caretShown_;
  viewport()->update(caretRect().adjusted(-2, 0, 2, 0));
}

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
  if (commits) {
    commitInput(event->commitString(), event->replacementStart(), event->replacementLength());
  } else if (event->preeditString() != preedit_) {
    deleteSelection();  // composing starts in place of the selection, as in QPlainTextEdit
  }
  for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
    if (attribute.type != QInputMethodEvent::Selection) continue;
    // Counted from the start of what ImSurroundingText gave: the caret's segment.
    const std::size_t base = SegmentAt(text_, caret_).start;
    const auto clamp = [this](long long pos) {
      return static_cast<std::size_t>(
          std::clamp<long long>(pos, 0, static_cast<long long>(text_.size())));
    };
    const long long start = static_cast<long long>(base) + attribute.start;
    anchor_ = clamp(start);
    moveCaret(clamp(start + attribute.length), true);
  }
  preedit_ = event->preeditString();
  viewport()->update();
  event->accept();
}

// As QPlainTextEdit: the selection goes, then the replacement range counts
// from the caret (and is left alone where it would leave the text); both are
// one undoable edit.
void LongTextEdit::commitInput(const QString& commit, int replacementStart, int replacementLength) {
  const TextCaret selection = textCursor();
  const std::size_t gapStart = selection.selectionStart();
  const std::size_t gap = selection.selectionEnd() - gapStart;
  // Positions in the text as it is once the selection is gone.
  const auto size = static_cast<long long>(text_.size() - gap);
  const auto caret = static_cast<long long>(gapStart);
  long long start = caret + replacementStart;
  if (start < 0 || start > size) start = caret;
  long long end = start + replacementLength;
  if (end < 0 || end > size) end = start;
  const std::u16string inserted = WithLfBreaks(ToU16View(commit));
  const auto added = static_cast<long long>(inserted.size());
  long long after = caret;
  if (caret >= start) after = caret <= end ? start + added : caret - (end - start) + added;

  // One edit from the first to the last character either change touches.
  const auto from = static_cast<std::size_t>(gap > 0 ? std::min(caret, start) : start);
  const auto to = static_cast<std::size_t>(gap > 0 ? std::max(caret, end) : end);
  std::u16string replacement;
  if (from < gapStart) replacement = text_.mid(from, std::min(to, gapStart) - from);
  if (to > gapStart) {
    const std::size_t after = std::max(from, gapStart);
    replacement += text_.mid(after + gap, to - after);
  }
  replacement.replace(static_cast<std::size_t>(start) - from, static_cast<std::size_t>(end - start),
                      inserted);
  edit(from, to + gap - from, std::move(replacement), false);
  moveCaret(static_cast<std::size_t>(after), false);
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
