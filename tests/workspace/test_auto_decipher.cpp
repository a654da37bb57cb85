#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/passes.h"
#include "tests/support/fake_view.h"
#include "tests/support/manual_clock.h"
#include "tests/support/narrow.h"
#include "workspace/auto_decipher.h"
#include "workspace/resets.h"
#include "workspace/run_time_text.h"
#include "workspace/stepping.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;
using testing::FakeView;
using testing::ManualClock;

using testing::Narrow;

TEST(RunTimeText, ShowsSevenSignificantDigitsAtMost) {
  struct Case {
    float seconds;
    std::string_view text;
  };
  for (const Case& c : {
           Case{0.0F, "0"},
           Case{0.5F, "0.5"},
           Case{2.0F, "2"},
           Case{1.5F, "1.5"},
           Case{0.1F, "0.1"},
           Case{1.0F / 3, "0.3333333"},
           Case{2.0F / 3, "0.6666667"},
           Case{123.456F, "123.456"},
           Case{86399.5F, "86399.5"},
           Case{1234567.0F, "1234567"},
           Case{9999999.0F, "9999999"},
           Case{0.0001F, "0.0001"},
           Case{0.0001234F, "0.0001234"},
           // Below 0.0001 and from 10000000 on, the scientific form.
           Case{0.00001234F, "1.234E-05"},
           Case{3e-5F, "3E-05"},
           Case{1e-9F, "1E-09"},
           Case{10000000.0F, "1E+07"},
           Case{12345678.0F, "1.234568E+07"},
           Case{-0.5F, "-0.5"},
           Case{-2.0F, "-2"},
       }) {
    EXPECT_EQ(Narrow(RunTimeText(c.seconds)), c.text) << c.seconds;
  }
}

// A view that also records the order of what the command does, and whether the
// hourglass was showing at the time.
class RecordingView : public FakeView {
 public:
  std::vector<std::string> events;

  void setText(std::u16string_view text) override {
    FakeView::setText(text);
    events.push_back(std::string(busy ? "busy " : "") + "box");
  }
  void setValueLabel(ValueLabel label, std::u16string_view caption) override {
    FakeView::setValueLabel(label, caption);
    events.push_back(std::string(busy ? "busy " : "") + LabelName(label));
  }

 private:
  static const char* LabelName(ValueLabel label) {
    switch (label) {
      case ValueLabel::lblCNUM:
        return "lblCNUM";
      case ValueLabel::lblMatch:
        return "lblMatch";
      case ValueLabel::lblguess:
        return "lblguess";
      case ValueLabel::lblLength:
        return "lblLength";
      case ValueLabel::lblTcalc:
        return "lblTcalc";
      case ValueLabel::lblTops:
        return "lblTops";
      case ValueLabel::lblRunSec:
        return "lblRunSec";
    }
    return "?";
  }
};

class AutoDecipherTest : public ::testing::Test {
 protected:
  void search() { AutoDecipher(state, view, clock); }
  std::string label(ValueLabel which) const { return Narrow(view.label(which)); }

  WorkspaceState state;
  RecordingView view;
  ManualClock clock;
};

TEST_F(AutoDecipherTest, ShowsTheResultAndTheFiguresOfTheSearch) {
  struct Case {
    std::u16string_view box;
    std::u16string_view result;
    std::string_view needs, matched, alphabet, operations;
  };
  for (const Case& c : {
           Case{u"qlqeb", u"tothe", "0", "2", "3", "723"},  // 5 * 29 * 3 + 288
           Case{u"A", u"", "0", "0", "71", "2060"},         // 1 * 29 * 71 + 1
           Case{u"a", u"", "0", "0", "71", "2107"},         // 2059 + 48
           Case{u"", u"", "0", "0", "71", "0"},
           // Every character counts in the operations, dropped or not.
           Case{u"\r\n\t\"", u"", "0", "0", "71", "8236"},  // 4 * 29 * 71
       }) {
    state = {};
    view.boxText = c.box;
    clock.stepPerReading = 1s;
    search();
    EXPECT_EQ(Narrow(view.boxText), Narrow(c.result)) << Narrow(c.box);
    EXPECT_EQ(label(ValueLabel::lblguess), c.needs) << Narrow(c.box);
    EXPECT_EQ(label(ValueLabel::lblMatch), c.matched) << Narrow(c.box);
    EXPECT_EQ(label(ValueLabel::lblCNUM), c.alphabet) << Narrow(c.box);
    EXPECT_EQ(label(ValueLabel::lblTcalc), c.operations) << Narrow(c.box);
    EXPECT_EQ(label(ValueLabel::lblTops), c.operations) << Narrow(c.box);  // over one second
    EXPECT_EQ(label(ValueLabel::lblRunSec), "1") << Narrow(c.box);
    EXPECT_TRUE(state.textCaptured);
    EXPECT_TRUE(state.outputText.empty());
    EXPECT_FALSE(view.busy);
  }
}

TEST_F(AutoDecipherTest, WritesTheBoxThenTheLabelsInOrderUnderTheHourglass) {
  view.boxText = u"qlqeb";
  search();
  EXPECT_EQ(view.events,
            (std::vector<std::string>{"busy box", "busy lblguess", "busy lblMatch", "busy lblCNUM",
                                      "busy lblTcalc", "busy lblTops", "busy lblRunSec"}));
  EXPECT_EQ(view.busyCalls, 2);
  EXPECT_FALSE(view.busy);
}

TEST_F(AutoDecipherTest, KeepsTheFiguresInTheWorkspace) {
  view.boxText = u"qlqeb";
  clock.stepPerReading = 2s;
  search();
  EXPECT_EQ(state.sourceText, u"qlqeb");
  EXPECT_EQ(state.cipherNumber, 3);
  EXPECT_EQ(state.needsCount, 0);
  EXPECT_EQ(state.matchCount, 2);
  EXPECT_EQ(state.positionTotal, 288);
  EXPECT_EQ(state.operationCount, 723);
  EXPECT_EQ(state.runSeconds, 2.0F);
  EXPECT_EQ(state.opsPerSecond, 362);  // 361.5, to the even neighbour
}

TEST_F(AutoDecipherTest, RoundsOperationsPerSecondHalfToEven) {
  struct Case {
    std::u16string_view box;
    std::chrono::nanoseconds runTime;
    std::string_view perSecond;
  };
  for (const Case& c : {
           Case{u"A", 824s, "2"},      // 2060 / 824 = 2.5
           Case{u"A", 1648s, "1"},     // 1.25
           Case{u"qlqeb", 2s, "362"},  // 361.5
           Case{u"a", 2s, "1054"},     // 1053.5
           Case{u"a", 500ms, "4214"},  // 2107 / 0.5
           // Divided by the run time as stored: 1 ns is 9.99999972e-10 in single
           // precision. The figure is exact beyond 32 bits.
           Case{u"qlqeb", 1ns, "723000020448"},
       }) {
    state = {};
    view.boxText = c.box;
    clock.stepPerReading = c.runTime;
    search();
    EXPECT_EQ(label(ValueLabel::lblTops), c.perSecond) << Narrow(c.box);
  }
}

// Only a clock that reads nanoseconds on a text of millions of characters could
// give more than 64 bits; the figure then stays at the largest value.
TEST_F(AutoDecipherTest, OperationsPerSecondBeyondSixtyFourBitsStaysAtTheLargest) {
  view.boxText = std::u16string(5'000'000, u'A');  // 10,300,000,000 operations
  clock.stepPerReading = 1ns;
  search();
  EXPECT_EQ(label(ValueLabel::lblTcalc), "10300000000");
  EXPECT_EQ(label(ValueLabel::lblTops), "9223372036854775807");
}

TEST_F(AutoDecipherTest, ARunTimeOfZeroLeavesOperationsPerSecondEmpty) {
  view.boxText = u"qlqeb";
  view.labels[ValueLabel::lblTops] = u"99";
  clock.stepPerReading = 0s;
  search();
  EXPECT_EQ(label(ValueLabel::lblTops), "");
  EXPECT_EQ(label(ValueLabel::lblRunSec), "0");
  EXPECT_EQ(state.opsPerSecond, 0);
}

// The run time is this search's own duration: not the time of day, not counted
// from an earlier search, whether the search captured the box or not.
TEST_F(AutoDecipherTest, EachSearchShowsItsOwnDuration) {
  clock.current = 86399s;  // a clock that reads like the last second of a day
  clock.stepPerReading = 250ms;
  view.boxText = u"qlqeb";
  search();
  EXPECT_EQ(label(ValueLabel::lblRunSec), "0.25");

  clock.advance(1h);  // a second search, long after, without a reset
  clock.stepPerReading = 1500ms;
  search();
  EXPECT_EQ(label(ValueLabel::lblRunSec), "1.5");
  EXPECT_EQ(label(ValueLabel::lblTops), "482");  // 723 / 1.5
  EXPECT_EQ(label(ValueLabel::lblCNUM), "3");

  EraseText(state, view);
  view.boxText = u"qlqeb";
  CreateCipher(state, view);  // captures without a search
  clock.advance(10min);
  clock.stepPerReading = 2s;
  search();
  EXPECT_EQ(label(ValueLabel::lblRunSec), "2");
}

// A clock that runs backwards between the two readings: the figure stays 0.
class BackwardsClock : public Clock {
 public:
  std::chrono::nanoseconds now() const override {
    reading -= 5s;
    return reading;
  }
  mutable std::chrono::nanoseconds reading = 100s;
};

TEST_F(AutoDecipherTest, NeverShowsANegativeRunTime) {
  BackwardsClock backwards;
  view.boxText = u"qlqeb";
  AutoDecipher(state, view, backwards);
  EXPECT_EQ(state.runSeconds, 0.0F);
  EXPECT_EQ(label(ValueLabel::lblRunSec), "0");
  EXPECT_EQ(label(ValueLabel::lblTops), "");
}

TEST_F(AutoDecipherTest, SearchesTheCapturedTextNotTheBox) {
  view.boxText = u"tothe";
  CreateCipher(state, view);  // the box now shows the cipher text under alphabet 1
  EXPECT_NE(view.boxText, u"tothe");
  search();
  EXPECT_EQ(Narrow(view.boxText), "upuif");  // "if" under alphabet 1 of "tothe" itself
  EXPECT_EQ(label(ValueLabel::lblCNUM), "1");

  view.boxText = u"something else";
  search();  // still captured: the same text, the same alphabet
  EXPECT_EQ(Narrow(view.boxText), "upuif");
  EXPECT_EQ(state.sourceText, u"tothe");
}

TEST_F(AutoDecipherTest, AlwaysStartsFromTheFirstAlphabet) {
  view.boxText = u"qlqeb";
  state.cipherNumber = 40;
  search();
  EXPECT_EQ(state.cipherNumber, 3);
}

TEST_F(AutoDecipherTest, AFailedSearchLeavesSteppingToStartAgainAtOne) {
  view.boxText = u"A";
  search();
  EXPECT_EQ(state.cipherNumber, 71);
  Decipher(state, view);
  EXPECT_EQ(label(ValueLabel::lblCNUM), "1");
  EXPECT_EQ(Narrow(view.boxText), "B");
}

}  // namespace
}  // namespace torvane
