#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/textbox/edit_history.h"
#include "ui/textbox/text_box_keys.h"
#include "ui/textbox/text_rows.h"
#include "ui/textbox/text_segments.h"
#include "ui/textbox/text_store.h"

class QMenu;
class QPainter;
class QTextLayout;

namespace torvane::ui {

// The caret and its anchor, read the way QTextCursor reads them.
struct TextCaret {
  std::size_t caret = 0;
  std::size_t anchorPos = 0;

  int position() const { return static_cast<int>(caret); }
  int anchor() const { return static_cast<int>(anchorPos); }
  bool hasSelection() const { return caret != anchorPos; }
  std::size_t selectionStart() const { return std::min(caret, anchorPos); }
  std::size_t selectionEnd() const { return std::max(caret, anchorPos); }
};

// A plain-text box whose cost follows what is on screen, not the text's length:
// it keeps the text in a TextStore, its rows and their scrolling in TextRows,
// which lays out only the segments near the view, and sizes its scroll bar from
// the character count. Wraps at the box's width, edits with undo and redo, the
// clipboard, mouse and keyboard selection and input methods like QPlainTextEdit.
class LongTextEdit final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LongTextEdit(QWidget* parent = nullptr);
  ~LongTextEdit() override;

  // The text with LF line breaks, as QPlainTextEdit gives it.
  QString toPlainText() const;
  QString textRange(std::size_t start, std::size_t end) const;
  std::size_t characterCount() const { return text_.size(); }
  const TextStore& store() const { return text_; }
  // The text with each line break as CR LF, as the commands count it.
  std::u16string commandText() const;

  // Replace the whole text as one undoable edit and put the caret at the start.
  // Any line break (CR LF, CR, LF, U+2028, U+2029) becomes one LF.
  void setCommandText(std::u16string_view text);
  void setPlainText(const QString& text);
  // At the caret, in place of the selection, as a paste would.
  void insertPlainText(const QString& text);
  // Replaces [start, end) with text as one undoable edit (the accessible editing).
  void replaceRange(std::size_t start, std::size_t end, const QString& text);

  TextCaret textCursor() const { return {caret_, anchor_}; }
  void setSelection(std::size_t anchor, std::size_t position);
  QString selectedText() const;
  bool isUndoAvailable() const { return history_.canUndo(); }
  // Whether Tab moves the focus on instead of typing a tab, as in QPlainTextEdit.
  void setTabChangesFocus(bool changes) { tabChangesFocus_ = changes; }
  bool tabChangesFocus() const { return tabChangesFocus_; }
  bool isRedoAvailable() const { return history_.canRedo(); }

  // Qt's usual entries: undo, redo, cut, copy, paste, delete, select all.
  QMenu* createStandardContextMenu(const QPoint& position);

  // Where the character at pos is drawn, in viewport coordinates; empty when it is out of view.
  QRect characterRect(std::size_t pos) const;
  // The text position nearest a viewport point among the rows shown.
  std::size_t positionAt(const QPoint& point) const;
  // Where Home and End go from pos: the edges of its row on screen.
  std::pair<std::size_t, std::size_t> rowEdges(std::size_t pos) const;
  // Scrolls so that pos is on screen.
  void showPosition(std::size_t pos);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 public slots:
  void selectAll();
  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  void clear();

 signals:
  void textChanged();
  void cursorPositionChanged();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool focusNextPrevChild(bool next) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  using Row = TextRows::Row;
  // The rows, offset by the margin the box leaves at its left.
  std::size_t positionInRow(const Row& row, qreal x) const;
  qreal caretX(const Row& row, std::size_t pos) const;
  int rowHeight() const { return rows_.rowHeight(); }
  int visibleRows() const { return rows_.visibleRows(); }
  qreal margin() const { return 4; }

  // The scroll bar, kept in step with the rows.
  void jumpTo(int value);
  void updateScrollBar();
  void ensureCaretVisible();

  // Editing.
  void edit(std::size_t pos, std::size_t count, std::u16string inserted, bool typed);
  void replaceWhole(TextStore replacement);
  void afterTextChange(std::size_t caret);
  // Undo (back) or redo, told to assistive technology like any other edit.
  void swapHistory(bool back);
  // A screen reader's copy of the text follows each edit: text removed, inserted
  // or both at pos, the event QPlainTextEdit sends for each.
  void announceChange(std::size_t pos, const QString& removed, const QString& inserted);
  bool announcing() const;
  void deleteSelection();
  void insertTyped(const QString& text);
  void deleteBackward(bool word);
  void deleteForward(bool word);
  void commitInput(const QString& commit, int replacementStart, int replacementLength);

  // The caret.
  std::size_t moved(std::size_t from, CaretMove move);
  std::size_t nextCharacter(std::size_t pos) const;
  std::size_t previousCharacter(std::size_t pos) const;
  std::size_t nextWord(std::size_t pos) const;
  std::size_t previousWord(std::size_t pos) const;
  void moveCaret(std::size_t pos, bool keepAnchor);
  void restartBlink();
  QRect caretRect() const;
  void paintCaret(QPainter& painter, const QTextLayout& layout, const QPointF& offset,
                  const Row& row, int y) const;
  std::optional<QPointF> pointOf(std::size_t pos) const;
  bool handleKey(QKeyEvent* event);
  void selectWordAt(std::size_t pos);
  void selectLineAt(std::size_t pos);
  // Whether a press at pos is the third click of a double click.
  bool isTripleClick(const QPoint& point) const;
  void offerPrimarySelection();
  void dragSelection();

  TextStore text_;
  TextRows rows_{text_};
  EditHistory history_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::optional<qreal> goalX_;  // where Up and Down keep the caret
  QString preedit_;
  bool caretShown_ = false;
  bool selecting_ = false;
  bool syncingScrollBar_ = false;
  QBasicTimer blink_;
  bool tabChangesFocus_ = false;
  QBasicTimer tripleClick_;  // runs for a double-click interval after a double click
  QPoint doubleClickPoint_;
  std::optional<QPoint> dragFrom_;  // a press on the selection, until it drags or lets go
  bool draggedOut_ = false;         // the box's own selection is being dragged
};

}  // namespace torvane::ui
