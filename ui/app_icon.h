#pragma once

#include <QIcon>

namespace torvane::ui {

// 32 by 32: a yellow curved mark on a transparent ground.
QIcon AppIcon();

}  // namespace torvane::ui
