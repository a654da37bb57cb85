#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "ui/window/command_line.h"
#include "ui/window/main_window.h"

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

  // The command line is read before any display is connected, so that --help,
  // --version and a mistyped option work without one.
  switch (commandLine.parse(ArgumentsOf(argc, argv))) {
    case torvane::ui::CommandLine::Request::Error:
      std::fputs(commandLine.errorText().toLocal8Bit().constData(), stderr);
      return EXIT_FAILURE;
    case torvane::ui::CommandLine::Request::TextOnly: {
      const QCoreApplication textOnly(argc, argv);
      commandLine.printTextAndExit(textOnly);
      return EXIT_SUCCESS;
    }
    case torvane::ui::CommandLine::Request::OpenWindow:
      break;
  }

  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
  torvane::ui::MainWindow window;
  window.showMaximized();
  // Once the window is up, so that a message about the file has its window behind it.
  QTimer::singleShot(0, &window, [&window, files = commandLine.files()] {
    if (!files.isEmpty()) window.openFiles(files);
  });
  return QApplication::exec();
}
