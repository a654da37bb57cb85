#pragma once

#include <QSize>

class QWidget;

namespace torvane::ui {

// The wanted size of a top-level window, made smaller where needed so that the
// window, its frame included, fits the screen it opens on (the screen of its
// parent's window, else the primary one). The frame is taken to be as wide as
// the parent window's; a window without a shown parent allows for a title bar.
QSize SizeWithinScreen(const QWidget* window, QSize wanted);

}  // namespace torvane::ui
