#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>

namespace torvane::ui {

QIcon AppIcon() {
  constexpr int kSize = 32;
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 0), 5, Qt::SolidLine, Qt::RoundCap));
  // An open arc from the upper right round the left to the lower right.
  painter.drawArc(QRect(5, 5, 22, 22), 40 * 16, 280 * 16);
  return QIcon(pixmap);
}

}  // namespace torvane::ui
