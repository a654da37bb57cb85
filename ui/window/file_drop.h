#pragma once

#include <QStringList>

class QMimeData;

namespace torvane::ui {

// The local files that a drag carries, in order; none for text or for remote URLs.
QStringList DroppedFiles(const QMimeData* data);

}  // namespace torvane::ui
