#include <QApplication>
#include <QTextDocument>

#include "tests/support/window_fixture.h"

namespace torvane::testing {
namespace {

using SteppingWindow = WindowTest;

TEST_F(SteppingWindow, CreateCipherWorksOnTheCapturedText) {
  typeText("abc");
  click("cmdcreate");
  EXPECT_EQ(boxText(), "zab");
  EXPECT_EQ(label("lblCNUM"), "1");
  click("cmdcreate");
  EXPECT_EQ(boxText(), "yza");
  EXPECT_EQ(label("lblCNUM"), "2");
}

}  // namespace
}  // namespace torvane::testing
