#include "ui/window/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <numbers>

namespace torvane::ui {
namespace {

QPointF PointAt(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  // Screen y grows downwards, so counter-clockwise subtracts.
  return {kIconArc.centreX + kIconArc.radius * std::cos(radians),
          kIconArc.centreY - kIconArc.radius * std::sin(radians)};
}

}  // namespace

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(double(size) / kIconGrid, double(size) / kIconGrid);
  painter.setPen(QPen(QColor(QString::fromLatin1(kIconArc.colour)), kIconArc.penWidth,
                      Qt::SolidLine, Qt::RoundCap));
  const double diameter = 2 * kIconArc.radius;
  painter.drawArc(QRectF(kIconArc.centreX - kIconArc.radius, kIconArc.centreY - kIconArc.radius,
                         diameter, diameter),
                  int(kIconArc.startDegrees * 16), int(kIconArc.spanDegrees * 16));
  return image;
}

QString AppIconSvg() {
  const QPointF start = PointAt(kIconArc.startDegrees);
  const QPointF end = PointAt(kIconArc.startDegrees + kIconArc.spanDegrees);
  const bool large = kIconArc.spanDegrees > 180;
  // Sweep flag 0: counter-clockwise on the screen, as QPainter::drawArc goes.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n"
             "  <path d=\"M %2 %3 A %4 %4 0 %5 0 %6 %7\" fill=\"none\" stroke=\"%8\" "
             "stroke-width=\"%9\" stroke-linecap=\"round\"/>\n"
             "</svg>\n")
      .arg(kIconGrid)
      .arg(start.x(), 0, 'f', 3)
      .arg(start.y(), 0, 'f', 3)
      .arg(kIconArc.radius)
      .arg(large ? 1 : 0)
      .arg(end.x(), 0, 'f', 3)
      .arg(end.y(), 0, 'f', 3)
      .arg(QString::fromLatin1(kIconArc.colour))
      .arg(kIconArc.penWidth);
}

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64})
    icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  return icon;
}

}  // namespace torvane::ui
