#include "ui/common/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace torvane::ui {
namespace {

// Room for a title bar and borders where no frame can be measured yet.
constexpr QSize kFrameAllowance{16, 48};

QSize FrameSize(const QWidget* parentWindow) {
  if (parentWindow == nullptr || !parentWindow->isVisible()) return kFrameAllowance;
  const QRect frame = parentWindow->frameGeometry();
  const QRect inside = parentWindow->geometry();
  return {frame.width() - inside.width(), frame.height() - inside.height()};
}

}  // namespace

QSize SizeWithinScreen(const QWidget* window, QSize wanted) {
  const QWidget* parentWindow =
      window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
  const QScreen* screen = parentWindow != nullptr ? parentWindow->screen() : window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted;
  const QSize room = screen->availableGeometry().size() - FrameSize(parentWindow);
  return wanted.boundedTo(room);
}

}  // namespace torvane::ui
