// Writes the installed icons: one PNG for each hicolor size and the scalable SVG,
// all drawn from the window icon's own geometry.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "ui/window/app_icon.h"

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fputs("usage: torvane_icon_files OUTPUT_FOLDER ICON_NAME SIZE...\n", stderr);
    return EXIT_FAILURE;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int index = 3; index < argc; ++index) {
    const int size = std::atoi(argv[index]);
    const QString sizeFolder = QStringLiteral("%1x%1").arg(size);
    if (size <= 0 || !folder.mkpath(sizeFolder) ||
        !torvane::ui::AppIconImage(size).save(
            folder.filePath(sizeFolder + u'/' + name + QStringLiteral(".png")))) {
      std::fprintf(stderr, "cannot write the %s icon\n", argv[index]);
      return EXIT_FAILURE;
    }
  }
  QFile svg(folder.filePath(name + QStringLiteral(".svg")));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(torvane::ui::AppIconSvg().toUtf8()) < 0) {
    std::fputs("cannot write the scalable icon\n", stderr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
