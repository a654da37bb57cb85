#include <chrono>
#include <string>

#include "core/alphabet_search.h"
#include "core/passes.h"
#include "tests/support/window_fixture.h"
#include "ui/common/text_conversion.h"

namespace torvane::testing {
namespace {

using namespace std::chrono_literals;
using AutoDecipherWindow = WindowTest;

// The box and the figures after a search that passes an alphabet and after one
// that passes none.
TEST_F(AutoDecipherWindow, ShowsTheResultAndItsFigures) {
  struct Case {
    const char* typed;
    std::chrono::milliseconds runtime;
    const char* box;
    const char* needs;
    const char* matched;
    const char* alphabet;
    const char* operations;
    const char* perSecond;
    const char* seconds;
  };
  for (const Case& c : {
           Case{"qlqeb", 2s, "tothe", "0", "2", "3", "723", "362", "2"},
           Case{"A", 500ms, "", "0", "0", "71", "2060", "4120", "0.5"},
       }) {
    SCOPED_TRACE(c.typed);
    click("cmdErase");  // a search keeps its captured text until a reset
    clock->stepPerReading = c.runtime;
    typeText(c.typed);
    click("cmdAuto");
    EXPECT_EQ(boxText(), c.box);
    EXPECT_EQ(label("lblguess"), c.needs);
    EXPECT_EQ(label("lblMatch"), c.matched);
    EXPECT_EQ(label("lblCNUM"), c.alphabet);
    EXPECT_EQ(label("lblTcalc"), c.operations);
    EXPECT_EQ(label("lblTops"), c.perSecond);
    EXPECT_EQ(label("lblRunSec"), c.seconds);
  }
}

TEST_F(AutoDecipherWindow, DecipherAfterASearchGoesOnWithTheNextAlphabet) {
  const std::u16string_view plain =
      u"When the ship came into the harbour at dawn, there were only a few people on the "
      u"quay. Some of them had been waiting all night, and they looked tired and cold.";
  const std::u16string cipher = BackwardPass(plain, AlphabetByNumber(12));
  ASSERT_EQ(SearchAlphabets(cipher).cipherNumber, 12);

  typeText(ui::ToQString(cipher));
  click("cmdAuto");
  EXPECT_EQ(label("lblCNUM"), "12");
  EXPECT_EQ(boxText(), ui::ToQString(plain));
  click("cmdNextCipher");
  EXPECT_EQ(label("lblCNUM"), "13");
  EXPECT_EQ(boxText(), ui::ToQString(ForwardPass(cipher, AlphabetByNumber(13)).text));
}

TEST_F(AutoDecipherWindow, SearchesTheTextThatCreateCipherCaptured) {
  typeText("tothe");
  click("cmdcreate");
  EXPECT_EQ(boxText(), "snsgd");
  click("cmdAuto");
  EXPECT_EQ(boxText(), "upuif");  // alphabet 1 on "tothe" itself holds "if"
  EXPECT_EQ(label("lblCNUM"), "1");
  EXPECT_EQ(label("lblMatch"), "1");
}

}  // namespace
}  // namespace torvane::testing
