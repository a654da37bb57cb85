#include "ui/qt_workspace_view.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/text_conversion.h"

namespace torvane::ui {

QtWorkspaceView::QtWorkspaceView(QWidget* window, QPlainTextEdit* textBox,
                                 std::map<ValueLabel, QLabel*> labels)
    : window_(window), textBox_(textBox), labels_(std::move(labels)) {}

std::u16string QtWorkspaceView::text() const {
  // toRawText keeps every character as typed; toPlainText would turn no-break spaces into spaces.
  return BoxTextToCommandText(textBox_->document()->toRawText());
}

void QtWorkspaceView::setText(std::u16string_view text) {
  // The box's own cursor waits at the start, so the new text shows from its first
  // line; moving it there afterwards would lay out a long one-line text twice.
  QTextCursor caret = textBox_->textCursor();
  caret.setPosition(0);
  caret.setKeepPositionOnInsert(true);
  textBox_->setTextCursor(caret);

  // Through a cursor, as one edit block, so that Ctrl+Z brings the old text back.
  QTextCursor edit(textBox_->document());
  edit.beginEditBlock();
  edit.select(QTextCursor::Document);
  edit.removeSelectedText();
  edit.insertText(CommandTextToBoxText(text));
  edit.endEditBlock();

  // Only the caret's position stays put on an insert, not its anchor: drop the
  // selection that leaves.
  caret = textBox_->textCursor();
  caret.setKeepPositionOnInsert(false);
  caret.clearSelection();
  textBox_->setTextCursor(caret);
}

TextBoxFont QtWorkspaceView::font() const {
  const QFont font = textBox_->font();
  return {ToU16(font.family()), font.pointSizeF(), font.bold(), font.italic()};
}

void QtWorkspaceView::setFont(const TextBoxFont& wanted) {
  QFont font = textBox_->font();
  font.setFamily(ToQString(wanted.faceName));
  if (wanted.pointSize > 0) font.setPointSizeF(wanted.pointSize);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  textBox_->setFont(font);
}

void QtWorkspaceView::setValueLabel(ValueLabel label, std::u16string_view caption) {
  labels_.at(label)->setText(ToQString(caption));
}

void QtWorkspaceView::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtWorkspaceView::showError(std::u16string_view title, std::u16string_view message) {
  QMessageBox::warning(window_, ToQString(title), ToQString(message));
}

bool QtWorkspaceView::askYesNo(std::u16string_view title, std::u16string_view question) {
  return QMessageBox::question(window_, ToQString(title), ToQString(question)) == QMessageBox::Yes;
}

}  // namespace torvane::ui
