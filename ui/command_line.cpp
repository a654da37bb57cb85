#include "ui/command_line.h"

namespace torvane::ui {

CommandLine::CommandLine() : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()) {
  parser_.setApplicationDescription(
      QStringLiteral("Enciphers and deciphers texts with classical substitution ciphers."));
  parser_.addPositionalArgument(QStringLiteral("file"),
                                QStringLiteral("A document file to open, as Load File does."),
                                QStringLiteral("[file]"));
}

bool CommandLine::asksForTextOnly(const QStringList& arguments) {
  // Errors wait for process(): the window system's own options (-platform, ...)
  // are unknown here and only taken out by QApplication.
  parser_.parse(arguments);
  return parser_.isSet(help_) || parser_.isSet(QStringLiteral("help-all")) ||
         parser_.isSet(version_);
}

void CommandLine::process(const QCoreApplication& application) {
  parser_.process(application);
}

}  // namespace torvane::ui
