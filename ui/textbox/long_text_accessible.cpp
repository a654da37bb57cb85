#include "ui/textbox/long_text_accessible.h"

#include <algorithm>
#include <utility>

#include "ui/textbox/long_text_edit.h"
#include "ui/textbox/long_text_edit_boundaries.h"

namespace torvane::ui {
namespace {

std::size_t Offset(int offset) {
  return static_cast<std::size_t>(std::max(0, offset));
}

}  // namespace

LongTextAccessible::LongTextAccessible(LongTextEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

LongTextEdit* LongTextAccessible::box() const {
  return static_cast<LongTextEdit*>(widget());
}

void* LongTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString LongTextAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return box()->toPlainText();
  return QAccessibleWidget::text(kind);
}

void LongTextAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
  box()->setPlainText(text);
}

QAccessible::State LongTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.multiLine = true;
  state.selectableText = true;
  return state;
}

void LongTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  const TextCaret caret = box()->textCursor();
  if (selectionIndex != 0 || !caret.hasSelection()) return;
  *startOffset = static_cast<int>(caret.selectionStart());
  *endOffset = static_cast<int>(caret.selectionEnd());
}

int LongTextAccessible::selectionCount() const {
  return box()->textCursor().hasSelection() ? 1 : 0;
}

void LongTextAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void LongTextAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  const int caret = cursorPosition();
  box()->setSelection(Offset(caret), Offset(caret));
}

void LongTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  box()->setSelection(Offset(startOffset), Offset(endOffset));
}

int LongTextAccessible::cursorPosition() const {
  return box()->textCursor().position();
}

void LongTextAccessible::setCursorPosition(int position) {
  box()->setSelection(Offset(position), Offset(position));
}

QString LongTextAccessible::text(int startOffset, int endOffset) const {
  return box()->textRange(Offset(startOffset), Offset(endOffset));
}

// As Qt's own text widgets answer (qAccessibleTextBoundaryHelper): the
// character, word, sentence, row, line or whole text around offset, each found
// near the offset, whatever the text's length.
std::pair<std::size_t, std::size_t> LongTextAccessible::boundaries(
    std::size_t offset, QAccessible::TextBoundaryType type) const {
  const TextStore& store = box()->store();
  offset = std::min(offset, store.size());
  switch (type) {
    case QAccessible::CharBoundary:
      return {offset, NextClusterBoundary(store, offset)};
    case QAccessible::WordBoundary:
      return WordAround(store, offset);
    case QAccessible::SentenceBoundary:
      return SentenceAround(store, offset);
    case QAccessible::LineBoundary:
      return box()->rowEdges(offset);
    case QAccessible::ParagraphBoundary:
      return {store.lineStart(offset), store.lineEnd(offset)};
    case QAccessible::NoBoundary:
      break;
  }
  return {0, store.size()};
}

// The offset a query is about: -2 asks at the caret, -1 at the end; nullopt
// for one outside the text.
std::optional<std::size_t> LongTextAccessible::queried(int offset) const {
  if (offset == -2) offset = cursorPosition();
  if (offset == -1) offset = characterCount();
  if (offset < 0 || offset > characterCount()) return std::nullopt;
  return static_cast<std::size_t>(offset);
}

QString LongTextAccessible::answer(std::pair<std::size_t, std::size_t> found, int* startOffset,
                                   int* endOffset) const {
  *startOffset = static_cast<int>(found.first);
  *endOffset = static_cast<int>(found.second);
  return box()->textRange(found.first, found.second);
}

QString LongTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                             int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  const std::optional<std::size_t> at = queried(offset);
  if (!at) return {};
  const auto around = boundaries(*at, type);
  // Before the first piece there is none: Qt's widgets give the piece itself.
  return answer(around.first > 0 ? boundaries(around.first - 1, type) : around, startOffset,
                endOffset);
}

QString LongTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                            int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  const std::optional<std::size_t> at = queried(offset);
  if (!at) return {};
  return answer(boundaries(boundaries(*at, type).second, type), startOffset, endOffset);
}

QString LongTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                         int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = -1;
  const std::optional<std::size_t> at = queried(offset);
  if (!at) return {};
  return answer(boundaries(*at, type), startOffset, endOffset);
}

int LongTextAccessible::characterCount() const {
  return static_cast<int>(box()->characterCount());
}

QRect LongTextAccessible::characterRect(int offset) const {
  const QRect inViewport = box()->characterRect(Offset(offset));
  if (inViewport.isEmpty()) return {};
  return QRect(box()->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

int LongTextAccessible::offsetAtPoint(const QPoint& point) const {
  return static_cast<int>(box()->positionAt(box()->viewport()->mapFromGlobal(point)));
}

void LongTextAccessible::scrollToSubstring(int startIndex, int) {
  box()->showPosition(Offset(startIndex));
}

QString LongTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void LongTextAccessible::deleteText(int startOffset, int endOffset) {
  box()->replaceRange(Offset(startOffset), Offset(endOffset), {});
}

void LongTextAccessible::insertText(int offset, const QString& text) {
  box()->replaceRange(Offset(offset), Offset(offset), text);
}

void LongTextAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  box()->replaceRange(Offset(startOffset), Offset(endOffset), text);
}

QAccessibleInterface* LongTextAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(LongTextEdit::staticMetaObject.className())) return nullptr;
  auto* box = qobject_cast<LongTextEdit*>(object);
  return box ? new LongTextAccessible(box) : nullptr;
}

}  // namespace torvane::ui
