#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace torvane::ui {

// torvane [--help] [--version] [file...]
class CommandLine {
 public:
  CommandLine();

  // Whether the arguments ask only for the help or the version text, which the
  // program prints without opening a window, so without any display.
  bool asksForTextOnly(const QStringList& arguments);

  // The full parse once an application object exists: prints the help, the version
  // or an error and exits as QCommandLineParser::process does.
  void process(const QCoreApplication& application);

  // The files named, in order.
  QStringList files() const { return parser_.positionalArguments(); }

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
};

}  // namespace torvane::ui
