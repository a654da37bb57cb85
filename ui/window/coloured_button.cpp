#include "ui/window/coloured_button.h"

#include <QAction>
#include <QPainter>

namespace torvane::ui {

ColouredButton::ColouredButton(const QString& caption, QColor fill, QWidget* parent)
    : QPushButton(caption, parent), fill_(fill) {
  // Outside a dialog a push button takes Enter only when it is an auto-default one.
  setAutoDefault(true);
}

void ColouredButton::setAction(QAction* action) {
  if (action_ != nullptr) {
    disconnect(action_, nullptr, this, nullptr);
    disconnect(this, nullptr, action_, nullptr);
  }
  action_ = action;
  const auto mirror = [this] {
    setText(action_->text());
    setToolTip(action_->toolTip());
    setEnabled(action_->isEnabled());
  };
  mirror();
  connect(action, &QAction::changed, this, mirror);
  connect(this, &QAbstractButton::clicked, action, &QAction::trigger);
}

void ColouredButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRectF area = rect();
  const bool pressed = isDown();
  painter.fillRect(area, pressed ? fill_.darker(115) : fill_);

  // A raised bevel, sunken while pressed, filled as rectangles in logical pixels so
  // that it covers the edge exactly at any scale; the dark sides go last and take
  // the two corners they share with the light ones.
  const QColor light = fill_.lighter(150);
  const QColor dark = fill_.darker(170);
  const double edge = kBevelWidth;
  const QColor topLeft = pressed ? dark : light;
  const QColor bottomRight = pressed ? light : dark;
  painter.fillRect(QRectF(area.left(), area.top(), area.width(), edge), topLeft);
  painter.fillRect(QRectF(area.left(), area.top(), edge, area.height()), topLeft);
  painter.fillRect(QRectF(area.left(), area.bottom() - edge, area.width(), edge), bottomRight);
  painter.fillRect(QRectF(area.right() - edge, area.top(), edge, area.height()), bottomRight);

  const QRect captionArea =
      rect()
          .adjusted(kCaptionInset, kCaptionInset, -kCaptionInset, -kCaptionInset)
          .translated(pressed ? 1 : 0, pressed ? 1 : 0);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, text());

  if (hasFocus()) {
    // A one-pixel line whose middle lies half a pixel inside the ring's inset.
    const double middle = kRingInset + 0.5;
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(area.adjusted(middle, middle, -middle, -middle));
  }
}

}  // namespace torvane::ui
