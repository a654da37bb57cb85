#include <QApplication>
#include <QTimer>

#include "ui/command_line.h"
#include "ui/main_window.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("torvane"));
  // --version prints the name and this: the version, then the licence (see COPYING).
  QCoreApplication::setApplicationVersion(QStringLiteral(
      TORVANE_VERSION "\nLicence GPL-3.0-or-later: GNU GPL version 3 or later; no warranty."));
  torvane::ui::CommandLine commandLine;

  // --help and --version print and exit without connecting to any display.
  if (commandLine.asksForTextOnly(ArgumentsOf(argc, argv))) {
    const QCoreApplication textOnly(argc, argv);
    commandLine.process(textOnly);
    return 0;
  }

  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
  commandLine.process(application);
  torvane::ui::MainWindow window;
  window.showMaximized();
  // Once the window is up, so that a message about the file has its window behind it.
  QTimer::singleShot(0, &window, [&window, files = commandLine.files()] {
    if (!files.isEmpty()) window.openFiles(files);
  });
  return QApplication::exec();
}
