#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace torvane::ui {

// The icon's one mark on a 32 by 32 grid: a yellow arc, open at the right, on a
// transparent ground. Angles run counter-clockwise from three o'clock, in degrees.
struct IconArc {
  double centreX = 16;
  double centreY = 16;
  double radius = 11;
  double penWidth = 5;
  double startDegrees = 40;
  double spanDegrees = 280;
  const char* colour = "#ffff00";
};
inline constexpr int kIconGrid = 32;
inline constexpr IconArc kIconArc{};

// The icon drawn at size by size pixels; needs no application object, so the
// build draws the installed icons with it too.
QImage AppIconImage(int size);

// The same mark as SVG, for the scalable icon.
QString AppIconSvg();

// The window's icon, at the sizes a title bar and a task bar ask for.
QIcon AppIcon();

}  // namespace torvane::ui
