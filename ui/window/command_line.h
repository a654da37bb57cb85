#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace torvane::ui {

// torvane [--help] [--version] [file...]
class CommandLine {
 public:
  // What the arguments ask for, decided before any display is opened.
  enum class Request {
    OpenWindow,  // the window, with the files named
    TextOnly,    // --help, --help-all or --version: printed without a window
    Error,       // an option neither Torvane's nor the window system's
  };

  CommandLine();

  // The window system's own options (-platform, -style, ...), which QApplication
  // takes out later, are left aside here.
  Request parse(const QStringList& arguments);

  // For TextOnly, once an application object exists: prints the help or the
  // version and exits as QCommandLineParser::process does.
  void printTextAndExit(const QCoreApplication& application);

  // For Error: Qt's line naming the option and a pointer to --help.
  QString errorText() const;

  // The files named, in order.
  QStringList files() const { return parser_.positionalArguments(); }

 private:
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QStringList arguments_;
};

// The arguments without the options that Qt's window system takes for itself,
// with their values; anything after "--" is a file name and stays.
QStringList WithoutWindowSystemOptions(const QStringList& arguments);

}  // namespace torvane::ui
