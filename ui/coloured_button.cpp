#include "ui/coloured_button.h"

#include <QPainter>

namespace torvane::ui {

ColouredButton::ColouredButton(const QString& caption, QColor fill, QWidget* parent)
    : QPushButton(caption, parent), fill_(fill) {}

void ColouredButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect area = rect().adjusted(0, 0, -1, -1);
  const bool pressed = isDown();
  painter.fillRect(rect(), pressed ? fill_.darker(115) : fill_);

  // A raised bevel, sunken while pressed.
  const QColor light = fill_.lighter(150);
  const QColor dark = fill_.darker(170);
  painter.setPen(pressed ? dark : light);
  painter.drawLine(area.topLeft(), area.topRight());
  painter.drawLine(area.topLeft(), area.bottomLeft());
  painter.setPen(pressed ? light : dark);
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.topRight(), area.bottomRight());

  const QRect captionArea =
      rect().adjusted(3, 2, -3, -2).translated(pressed ? 1 : 0, pressed ? 1 : 0);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, text());

  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

}  // namespace torvane::ui
