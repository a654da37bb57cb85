#pragma once

#include <QAccessibleWidget>
#include <cstddef>
#include <optional>
#include <utility>

namespace torvane::ui {

class LongTextEdit;

// What a screen reader gets from the text box: its text, caret and selection
// (QAccessibleTextInterface) and editing (QAccessibleEditableTextInterface), in
// the box's positions, where a line break is one character.
class LongTextAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
 public:
  explicit LongTextAccessible(LongTextEdit* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  LongTextEdit* box() const;
  std::pair<std::size_t, std::size_t> boundaries(std::size_t offset,
                                                 QAccessible::TextBoundaryType type) const;
  std::optional<std::size_t> queried(int offset) const;
  QString answer(std::pair<std::size_t, std::size_t> found, int* startOffset, int* endOffset) const;
};

// For QAccessible::installFactory: the interface of each LongTextEdit.
QAccessibleInterface* LongTextAccessibleFactory(const QString& className, QObject* object);

}  // namespace torvane::ui
