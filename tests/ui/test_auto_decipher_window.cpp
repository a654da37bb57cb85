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

TEST_F(AutoDecipherWindow, ShowsThePassingResultAndItsFigures) {
  clock->stepPerReading = 2s;
  typeText("qlqeb");
  click("cmdAuto");
  EXPECT_EQ(boxText(), "tothe");
  EXPECT_EQ(label("lblguess"), "0");
  EXPECT_EQ(label("lblMatch"), "2");
  EXPECT_EQ(label("lblCNUM"), "3");
  EXPECT_EQ(label("lblTcalc"), "723");
  EXPECT_EQ(label("lblTops"), "362");
  EXPECT_EQ(label("lblRunSec"), "2");
}

TEST_F(AutoDecipherWindow, EmptiesTheBoxWhenNoAlphabetPasses) {
  clock->stepPerReading = 500ms;
  typeText("A");
  click("cmdAuto");
  EXPECT_EQ(boxText(), "");
  EXPECT_EQ(label("lblguess"), "0");
  EXPECT_EQ(label("lblMatch"), "0");
  EXPECT_EQ(label("lblCNUM"), "71");
  EXPECT_EQ(label("lblTcalc"), "2060");
  EXPECT_EQ(label("lblTops"), "4120");
  EXPECT_EQ(label("lblRunSec"), "0.5");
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
