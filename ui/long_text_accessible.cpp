#include "ui/long_text_accessible.h"

#include <algorithm>
#include <utility>

#include "ui/long_text_edit.h"

namespace torvane::ui {
namespace {

std::size_t Offset(int offset) {
  return static_cast<std::size_t>(std::max(0, offset));
}

// How far either side of an offset a word, sentence or line is looked for.
constexpr int kBoundaryReach = 4096;

// A piece of the box's text, for Qt's own boundary search: that search reads
// the whole text at every call, and a screen reader asks at every caret move.
class TextWindow final : public QAccessibleTextInterface {
 public:
  explicit TextWindow(QString text) : text_(std::move(text)) {}

  QString text(int startOffset, int endOffset) const override {
    return text_.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(text_.size()); }

  // The boundary search uses none of these.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }

 private:
  QString text_;
};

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

template <typename Find>
QString LongTextAccessible::inWindow(int offset, int* startOffset, int* endOffset,
                                     Find find) const {
  if (offset == -2) offset = cursorPosition();  // -2 asks at the caret
  const int count = characterCount();
  const int from = std::clamp(offset - kBoundaryReach, 0, count);
  const int to = std::clamp(offset + kBoundaryReach, 0, count);
  const TextWindow window(text(from, to));
  const QString found = find(window, offset - from);
  if (*startOffset >= 0) *startOffset += from;
  if (*endOffset >= 0) *endOffset += from;
  return found;
}

QString LongTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                             int* startOffset, int* endOffset) const {
  if (type == QAccessible::NoBoundary) {
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
  }
  return inWindow(offset, startOffset, endOffset, [&](const TextWindow& window, int at) {
    return window.textBeforeOffset(at, type, startOffset, endOffset);
  });
}

QString LongTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                            int* startOffset, int* endOffset) const {
  if (type == QAccessible::NoBoundary) {
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
  }
  return inWindow(offset, startOffset, endOffset, [&](const TextWindow& window, int at) {
    return window.textAfterOffset(at, type, startOffset, endOffset);
  });
}

QString LongTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                         int* startOffset, int* endOffset) const {
  if (type == QAccessible::NoBoundary) {
    return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
  }
  return inWindow(offset, startOffset, endOffset, [&](const TextWindow& window, int at) {
    return window.textAtOffset(at, type, startOffset, endOffset);
  });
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
