#pragma once

#include <QPalette>
#include <array>
#include <map>
#include <optional>

#include "ui/window/window_layout.h"

class QLabel;
class QWidget;

namespace torvane::ui {

class ColouredButton;
class LongTextEdit;

// The layout table's looks put on a widget; the window takes them for itself too.
void ApplyFont(QWidget* control, const std::optional<FontSpec>& font);
void PaintBackground(QWidget* control, QPalette::ColorRole role, Rgb rgb);

// The window's controls, created once from the layout table and held by typed
// handles, so that code names a control the compiler knows: a misspelt
// `Button::cmdCreate` does not build.
class WindowControls {
 public:
  // Creates every control of the table on parent, in the table's order.
  explicit WindowControls(QWidget* parent);

  ColouredButton* button(Button id) const { return buttons_[static_cast<std::size_t>(id)]; }
  LongTextEdit* textBox() const { return textBox_; }
  // The text box's right and bottom edges follow its pane's (TextBoxPlace).
  void fitTextBox() const;
  std::map<ValueLabel, QLabel*> valueLabels() const;

 private:
  std::array<ColouredButton*, kButtonCount> buttons_{};
  std::array<QLabel*, kValueLabelCount> valueLabels_{};
  LongTextEdit* textBox_ = nullptr;
};

}  // namespace torvane::ui
