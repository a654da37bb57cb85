#include <gtest/gtest.h>

#include "ui/window/command_line.h"

namespace torvane::testing {
namespace {

using Request = ui::CommandLine::Request;

// What the program decides before it has any display: --help and --version
// print, an unknown option is an error, everything else opens the window; the
// window system's own options are left to QApplication wherever they stand.
TEST(CommandLine, DecidesBeforeAnyDisplayWhatTheArgumentsAskFor) {
  struct Case {
    QStringList arguments;
    Request request;
  };
  for (const Case& c : {
           Case{{"torvane"}, Request::OpenWindow},
           Case{{"torvane", "letter.txt"}, Request::OpenWindow},
           Case{{"torvane", "--version"}, Request::TextOnly},
           Case{{"torvane", "-v"}, Request::TextOnly},
           Case{{"torvane", "--help"}, Request::TextOnly},
           Case{{"torvane", "-h"}, Request::TextOnly},
           Case{{"torvane", "--help-all"}, Request::TextOnly},
           Case{{"torvane", "-platform", "offscreen", "--version"}, Request::TextOnly},
           Case{{"torvane", "-platform", "offscreen", "letter.txt"}, Request::OpenWindow},
           Case{{"torvane", "--platform=offscreen", "-reverse", "-style", "Fusion", "a.txt"},
                Request::OpenWindow},
           Case{{"torvane", "--bogus"}, Request::Error},
           Case{{"torvane", "-x"}, Request::Error},
           Case{{"torvane", "-platform", "offscreen", "--bogus"}, Request::Error},
           Case{{"torvane", "--bogus", "--help"}, Request::Error},
           Case{{"torvane", "--", "--bogus"}, Request::OpenWindow},
       }) {
    ui::CommandLine commandLine;
    EXPECT_EQ(commandLine.parse(c.arguments), c.request) << c.arguments.join(u' ').toStdString();
  }
}

TEST(CommandLine, FilesComeInTheOrderGivenWithoutTheWindowSystemsOptions) {
  ui::CommandLine commandLine;
  ASSERT_EQ(commandLine.parse({"torvane", "b.txt", "-platform", "xcb", "a.txt", "--display=:1",
                               "--", "-odd.txt", "-style"}),
            Request::OpenWindow);
  EXPECT_EQ(commandLine.files(), (QStringList{"b.txt", "a.txt", "-odd.txt", "-style"}));
}

TEST(CommandLine, AnUnknownOptionIsNamedWithAPointerToHelp) {
  QCoreApplication::setApplicationName(QStringLiteral("torvane"));
  ui::CommandLine commandLine;
  ASSERT_EQ(commandLine.parse({"torvane", "--bogus"}), Request::Error);
  EXPECT_EQ(commandLine.errorText(),
            "torvane: Unknown option 'bogus'.\nTry 'torvane --help' for more information.\n");
}

}  // namespace
}  // namespace torvane::testing
