#include "ui/window/file_drop.h"

#include <QMimeData>
#include <QUrl>

namespace torvane::ui {

QStringList DroppedFiles(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace torvane::ui
