#include "ui/platform/qt_workspace_view.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"

namespace torvane::ui {

QtWorkspaceView::QtWorkspaceView(QWidget* window, LongTextEdit* textBox,
                                 std::map<ValueLabel, QLabel*> labels)
    : window_(window), textBox_(textBox), labels_(std::move(labels)) {}

std::u16string QtWorkspaceView::text() const {
  return textBox_->commandText();
}

// One undoable edit; the caret waits at the start with nothing selected.
void QtWorkspaceView::setText(std::u16string_view text) {
  textBox_->setCommandText(text);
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
