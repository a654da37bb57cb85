#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/fake_view.h"
#include "tests/support/narrow.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"

namespace torvane {
namespace {

using testing::FakeView;

// A workspace after start-up with a document already saved or loaded.
class Workspace : public ::testing::Test {
 protected:
  Workspace() {
    state.currentDocument.bodyText = u"saved text";
    OnWindowLoad(state);
  }

  WorkspaceState state;
  FakeView view;
};

enum class Event { Create, Decipher, Reload, Erase, Type };

struct Step {
  Event event;
  std::u16string_view typed;  // for Type: what the user leaves in the box
  bool captured;
  int cipherNumber;
  std::u16string_view source;
  std::u16string_view box;
  std::u16string_view shownNumber;
};

void Apply(WorkspaceState& state, FakeView& view, const Step& step) {
  switch (step.event) {
    case Event::Create:
      CreateCipher(state, view);
      break;
    case Event::Decipher:
      Decipher(state, view);
      break;
    case Event::Reload:
      ReloadOriginal(state, view);
      break;
    case Event::Erase:
      EraseText(state, view);
      break;
    case Event::Type:
      view.boxText = step.typed;
      break;
  }
}

using testing::Narrow;

TEST_F(Workspace, EventTable) {
  using E = Event;
  // clang-format off
  const std::vector<Step> steps{
      // event       typed        captured number source  box            lblCNUM
      {E::Type,     u"abc",       false,   0,     u"",    u"abc",        u"0"},
      {E::Create,   {},           true,    1,     u"abc", u"zab",        u"1"},
      {E::Create,   {},           true,    2,     u"abc", u"yza",        u"2"},
      {E::Type,     u"typed",     true,    2,     u"abc", u"typed",      u"2"},
      {E::Decipher, {},           true,    3,     u"abc", u"def",        u"3"},
      {E::Reload,   {},           false,   0,     u"",    u"saved text", u"0"},
      {E::Decipher, {},           true,    1,     u"saved text", u"tbwfe ufyu", u"1"},
      {E::Erase,    {},           false,   0,     u"",    u"",           u"0"},
      {E::Create,   {},           true,    1,     u"",    u"",           u"1"},
      {E::Type,     u"ab\r\nc",   true,    1,     u"",    u"ab\r\nc",    u"1"},
      {E::Erase,    {},           false,   0,     u"",    u"",           u"0"},
      {E::Type,     u"ab\r\nc",   false,   0,     u"",    u"ab\r\nc",    u"0"},
      {E::Decipher, {},           true,    1,     u"ab\r\nc", u"bcd",    u"1"},
  };
  // clang-format on
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    Apply(state, view, step);
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_EQ(state.textCaptured, step.captured);
    EXPECT_EQ(state.cipherNumber, step.cipherNumber);
    EXPECT_EQ(Narrow(state.sourceText), Narrow(step.source));
    EXPECT_EQ(Narrow(view.boxText), Narrow(step.box));
    EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), Narrow(step.shownNumber));
    EXPECT_TRUE(state.outputText.empty());
    EXPECT_FALSE(view.busy);
  }
}

// Whatever the state held before the window loaded, the first command after
// start-up captures the box's text, not an older source.
TEST_F(Workspace, StartUpCapturesNothing) {
  state.textCaptured = true;
  state.sourceText = u"older source";
  OnWindowLoad(state);
  view.boxText = u"abc";
  Decipher(state, view);
  EXPECT_TRUE(state.textCaptured);
  EXPECT_EQ(Narrow(state.sourceText), "abc");
  EXPECT_EQ(Narrow(view.boxText), "bcd");
}

TEST_F(Workspace, SeventiethStepShowsSeventyAndTheNextStartsAgainAtOne) {
  view.boxText = u"abc";
  for (int click = 1; click <= 70; ++click) Decipher(state, view);
  EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), "70");
  EXPECT_EQ(state.cipherNumber, 0);
  const std::u16string underSeventy = view.boxText;
  Decipher(state, view);
  EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), "1");
  EXPECT_EQ(Narrow(view.boxText), "bcd");
  EXPECT_NE(underSeventy, view.boxText);
}

// A search leaves the counter at the alphabet it stopped at, or 71 when none
// passed; stepping goes on from there but never selects a missing alphabet.
TEST_F(Workspace, SteppingAfterASearchWrapsInsteadOfEmptyingTheBox) {
  struct Case {
    int leftBySearch;
    int used;
  };
  for (const Case c : {Case{12, 13}, Case{69, 70}, Case{70, 1}, Case{71, 1}}) {
    state.textCaptured = true;
    state.sourceText = u"abc";
    state.cipherNumber = c.leftBySearch;
    CreateCipher(state, view);
    EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), std::to_string(c.used)) << c.leftBySearch;
    EXPECT_FALSE(view.boxText.empty()) << c.leftBySearch;
  }
}

TEST_F(Workspace, CipherCommandsShowTheHourglassWhileTheyWork) {
  for (const auto& command : {std::function<void()>([&] { CreateCipher(state, view); }),
                              std::function<void()>([&] { Decipher(state, view); })}) {
    view.busyCalls = 0;
    command();
    EXPECT_EQ(view.busyCalls, 2);
    EXPECT_FALSE(view.busy);
  }
}

TEST_F(Workspace, ResetsClearEveryFigureAndKeepTheDocument) {
  const std::vector<ValueLabel> figures{ValueLabel::lblMatch,  ValueLabel::lblguess,
                                        ValueLabel::lblLength, ValueLabel::lblTcalc,
                                        ValueLabel::lblTops,   ValueLabel::lblRunSec};
  for (const bool erase : {true, false}) {
    for (const ValueLabel label : figures) view.labels[label] = u"42";
    state.operationCount = 99;
    state.opsPerSecond = 7;
    state.runSeconds = 1.5f;
    state.matchCount = 3;
    if (erase) {
      EraseText(state, view);
    } else {
      ReloadOriginal(state, view);
    }
    for (const ValueLabel label : figures) EXPECT_TRUE(view.label(label).empty()) << erase;
    EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), "0");
    EXPECT_EQ(state.operationCount, 0);
    EXPECT_EQ(state.matchCount, 3) << "the last search's hits stay in the record";
    EXPECT_EQ(Narrow(state.currentDocument.bodyText), "saved text");
    EXPECT_EQ(state.opsPerSecond, erase ? 0 : 7);
    EXPECT_EQ(state.runSeconds, erase ? 0.0f : 1.5f);
  }
}

// One replacement of the box a command: one Ctrl+Z brings back what it held.
TEST_F(Workspace, EachCommandReplacesTheBoxOnce) {
  view.boxText = u"abc";
  for (const auto& command : {std::function<void()>([&] { CreateCipher(state, view); }),
                              std::function<void()>([&] { Decipher(state, view); }),
                              std::function<void()>([&] { ReloadOriginal(state, view); }),
                              std::function<void()>([&] { EraseText(state, view); })}) {
    view.setTextCalls.clear();
    command();
    EXPECT_EQ(view.setTextCalls.size(), 1u);
  }
}

}  // namespace
}  // namespace torvane
