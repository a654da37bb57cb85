#pragma once

#include <QColor>
#include <QPushButton>

namespace torvane::ui {

// A push button drawn filled with its own colour, its caption wrapped onto a
// second line where it is wider than the button.
class ColouredButton final : public QPushButton {
 public:
  ColouredButton(const QString& caption, QColor fill, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
};

}  // namespace torvane::ui
