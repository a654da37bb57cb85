#include "ui/window/command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string_view>

namespace torvane::ui {
namespace {

// QGuiApplication's and QApplication's options, X11's included, each with one or
// two dashes; those that take a value take it after "=" or as the next argument.
constexpr std::array<std::string_view, 19> kOptionsWithValue{"platform",
                                                             "platformpluginpath",
                                                             "platformtheme",
                                                             "plugin",
                                                             "qwindowgeometry",
                                                             "qwindowicon",
                                                             "qwindowtitle",
                                                             "session",
                                                             "display",
                                                             "geometry",
                                                             "style",
                                                             "stylesheet",
                                                             "qmljsdebugger",
                                                             "dialogs",
                                                             "fontengine",
                                                             "name",
                                                             "visual",
                                                             "ncols",
                                                             "cmap"};
constexpr std::array<std::string_view, 5> kFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                 "sync"};

bool Contains(auto options, const QString& name) {
  return std::any_of(options.begin(), options.end(), [&](std::string_view option) {
    return name == QLatin1String(option.data(), static_cast<qsizetype>(option.size()));
  });
}

}  // namespace

QStringList WithoutWindowSystemOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype index = 0; index < arguments.size(); ++index) {
    const QString& argument = arguments[index];
    if (index == 0 || !argument.startsWith(u'-') || argument == u'-') {
      kept << argument;
      continue;
    }
    if (argument == QLatin1String("--")) {
      kept << arguments.mid(index);
      break;
    }
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = option.indexOf(u'=');
    const QString name = equals < 0 ? option : option.left(equals);
    if (Contains(kOptionsWithValue, name)) {
      if (equals < 0) ++index;  // its value is the next argument
      continue;
    }
    if (equals < 0 && Contains(kFlags, name)) continue;
    kept << argument;
  }
  return kept;
}

CommandLine::CommandLine() : help_(parser_.addHelpOption()), version_(parser_.addVersionOption()) {
  parser_.setApplicationDescription(
      QStringLiteral("Enciphers and deciphers texts with classical substitution ciphers."));
  parser_.addPositionalArgument(QStringLiteral("file"),
                                QStringLiteral("A document file to open, as Load File does."),
                                QStringLiteral("[file]"));
}

CommandLine::Request CommandLine::parse(const QStringList& arguments) {
  arguments_ = WithoutWindowSystemOptions(arguments);
  // A mistake wins over --help beside it, as in QCommandLineParser::process.
  if (!parser_.parse(arguments_)) return Request::Error;
  const bool textOnly =
      parser_.isSet(help_) || parser_.isSet(QStringLiteral("help-all")) || parser_.isSet(version_);
  return textOnly ? Request::TextOnly : Request::OpenWindow;
}

void CommandLine::printTextAndExit(const QCoreApplication& /*application*/) {
  parser_.process(arguments_);
}

QString CommandLine::errorText() const {
  const QString name = QCoreApplication::applicationName();
  return QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
      .arg(name, parser_.errorText());
}

}  // namespace torvane::ui
