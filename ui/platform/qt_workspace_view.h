#pragma once

#include <map>

#include "workspace/workspace_view.h"

class QLabel;
class QWidget;

namespace torvane::ui {

class LongTextEdit;

// The main window's controls as the commands see them.
class QtWorkspaceView final : public WorkspaceView {
 public:
  QtWorkspaceView(QWidget* window, LongTextEdit* textBox, std::map<ValueLabel, QLabel*> labels);

  std::u16string text() const override;
  void setText(std::u16string_view text) override;
  TextBoxFont font() const override;
  void setFont(const TextBoxFont& font) override;
  void setValueLabel(ValueLabel label, std::u16string_view caption) override;
  void setBusy(bool busy) override;
  void showError(std::u16string_view title, std::u16string_view message) override;
  bool askYesNo(std::u16string_view title, std::u16string_view question) override;

 private:
  QWidget* window_;
  LongTextEdit* textBox_;
  std::map<ValueLabel, QLabel*> labels_;
};

}  // namespace torvane::ui
