#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace torvane::testing {
namespace {

// What the program decides before it has any display: only --help and --version
// print and exit; everything else, the window system's own options included,
// waits for the full parse once the application exists.
TEST(CommandLine, OnlyHelpAndVersionAreAnsweredWithoutAWindow) {
  struct Case {
    QStringList arguments;
    bool textOnly;
  };
  for (const Case& c : {
           Case{{"torvane"}, false},
           Case{{"torvane", "letter.txt"}, false},
           Case{{"torvane", "--version"}, true},
           Case{{"torvane", "-v"}, true},
           Case{{"torvane", "--help"}, true},
           Case{{"torvane", "-h"}, true},
           Case{{"torvane", "--help-all"}, true},
           Case{{"torvane", "-platform", "offscreen", "--version"}, true},
           Case{{"torvane", "-platform", "offscreen", "letter.txt"}, false},
       }) {
    ui::CommandLine commandLine;
    EXPECT_EQ(commandLine.asksForTextOnly(c.arguments), c.textOnly)
        << c.arguments.join(u' ').toStdString();
  }
}

TEST(CommandLine, FilesComeInTheOrderGiven) {
  ui::CommandLine commandLine;
  commandLine.asksForTextOnly({"torvane", "b.txt", "a.txt", "--", "-odd.txt"});
  EXPECT_EQ(commandLine.files(), (QStringList{"b.txt", "a.txt", "-odd.txt"}));
}

}  // namespace
}  // namespace torvane::testing
