#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_view.h"
#include "tests/support/narrow.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"

namespace torvane {
namespace {

using testing::FakeView;
using testing::Narrow;

struct Workspace {
  WorkspaceState state;
  FakeView view;
};

// A window after start-up with `typed` in the box; captured by a first
// "Create Cipher" when asked.
Workspace StartWith(std::u16string_view typed, bool captured) {
  Workspace workspace;
  OnWindowLoad(workspace.state);
  workspace.view.boxText = typed;
  if (captured) {
    CreateCipher(workspace.state, workspace.view);
    workspace.view.boxText = u"typed after the capture";
  }
  return workspace;
}

void ExpectSame(const Workspace& shown, const Workspace& stepped) {
  EXPECT_EQ(Narrow(shown.view.boxText), Narrow(stepped.view.boxText));
  EXPECT_EQ(Narrow(shown.view.label(ValueLabel::lblCNUM)),
            Narrow(stepped.view.label(ValueLabel::lblCNUM)));
  EXPECT_EQ(shown.state.cipherNumber, stepped.state.cipherNumber);
  EXPECT_EQ(shown.state.textCaptured, stepped.state.textCaptured);
  EXPECT_EQ(Narrow(shown.state.sourceText), Narrow(stepped.state.sourceText));
  EXPECT_TRUE(shown.state.outputText.empty());
  EXPECT_EQ(shown.view.setTextCalls.size(), stepped.view.setTextCalls.size());
  EXPECT_EQ(shown.view.busyCalls, stepped.view.busyCalls);
  EXPECT_FALSE(shown.view.busy);
}

// "Show" on alphabet n leaves the window as "Decipher" leaves it when its
// counter reaches n: every alphabet, with the text captured or still in the box.
TEST(ShowAlphabet, DoesWhatDecipherDoesOnReachingTheNumber) {
  const std::u16string_view text = u"Attack at \"dawn\",\r\n\tthe 3rd of May \u00e9t\u00e9!";
  for (const bool captured : {false, true}) {
    for (int number = 1; number <= 70; ++number) {
      SCOPED_TRACE("alphabet " + std::to_string(number) + (captured ? ", captured" : ""));
      Workspace shown = StartWith(text, captured);
      Workspace stepped = StartWith(text, captured);
      shown.view.setTextCalls.clear();
      stepped.view.setTextCalls.clear();
      shown.view.busyCalls = stepped.view.busyCalls = 0;

      ShowAlphabet(shown.state, shown.view, number);
      stepped.state.cipherNumber = number - 1;
      Decipher(stepped.state, stepped.view);

      ExpectSame(shown, stepped);
      EXPECT_EQ(shown.view.setTextCalls.size(), 1u) << "one edit, undone by one Ctrl+Z";
    }
  }
}

TEST(ShowAlphabet, TheNextDecipherGoesOnWithTheNextNumber) {
  struct Case {
    int shown;
    int next;
  };
  for (const Case c : {Case{1, 2}, Case{12, 13}, Case{69, 70}, Case{70, 1}}) {
    Workspace workspace = StartWith(u"abc", false);
    ShowAlphabet(workspace.state, workspace.view, c.shown);
    EXPECT_EQ(Narrow(workspace.view.label(ValueLabel::lblCNUM)), std::to_string(c.shown));
    workspace.view.boxText = u"typed";
    Decipher(workspace.state, workspace.view);
    EXPECT_EQ(Narrow(workspace.view.label(ValueLabel::lblCNUM)), std::to_string(c.next));
    Workspace reference = StartWith(u"abc", false);
    reference.state.cipherNumber = c.next - 1;
    Decipher(reference.state, reference.view);
    EXPECT_EQ(Narrow(workspace.view.boxText), Narrow(reference.view.boxText))
        << "alphabet " << c.next << " over the captured abc";
  }
}

TEST(ShowAlphabet, ANumberOfNoAlphabetChangesNothing) {
  for (const bool captured : {false, true}) {
    for (const int number : {0, -1, 71, 72}) {
      Workspace workspace = StartWith(u"abc", captured);
      const WorkspaceState before = workspace.state;
      workspace.view.setTextCalls.clear();
      workspace.view.busyCalls = 0;
      ShowAlphabet(workspace.state, workspace.view, number);
      EXPECT_TRUE(workspace.view.setTextCalls.empty()) << number;
      EXPECT_EQ(workspace.view.busyCalls, 0) << number;
      EXPECT_EQ(workspace.state.textCaptured, before.textCaptured) << number;
      EXPECT_EQ(workspace.state.cipherNumber, before.cipherNumber) << number;
      EXPECT_EQ(Narrow(workspace.state.sourceText), Narrow(before.sourceText)) << number;
    }
  }
}

}  // namespace
}  // namespace torvane
