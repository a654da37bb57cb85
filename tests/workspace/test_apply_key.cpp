#include <gtest/gtest.h>

#include <string>

#include "core/substitution_key.h"
#include "tests/support/fake_view.h"
#include "tests/support/narrow.h"
#include "workspace/apply_key.h"
#include "workspace/resets.h"
#include "workspace/stepping.h"

namespace torvane {
namespace {

using testing::FakeView;
using testing::Narrow;

// Cipher A reads Q, B reads W, ... (the keyboard's top row first).
SubstitutionKey QwertyKey() {
  return *SubstitutionKey::FromPlainLetters(u"QWERTYUIOPASDFGHJKLZXCVBNM");
}

enum class Command { Show, Encipher };

struct Case {
  const char* name;
  Command command;
  bool captured;
  std::u16string_view box;
  std::u16string_view expected;
};

// Line breaks, a tab, an accented letter and an emoji keep their places.
constexpr std::u16string_view kCipher = u"Abc, xyz!\r\n\t\u00e9 \U0001F600 Hi\r\n";
constexpr std::u16string_view kPlain = u"Qwe, bnm!\r\n\t\u00e9 \U0001F600 Io\r\n";

const Case kCases[] = {
    {"show", Command::Show, false, kCipher, kPlain},
    {"show, captured", Command::Show, true, kCipher, kPlain},
    {"encipher", Command::Encipher, false, kPlain, kCipher},
    {"encipher, captured", Command::Encipher, true, kPlain, kCipher},
    {"empty", Command::Show, false, u"", u""},
};

// One edit of the box with the layout kept; the capture cleared as "Load File"
// clears it, with the counter, the captured text and every figure left alone.
TEST(ApplyKey, ReplacesTheBoxInOneEditAndClearsTheCaptureOnly) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WorkspaceState state;
    FakeView view;
    OnWindowLoad(state);
    view.boxText = u"captured earlier";
    if (c.captured) {
      Decipher(state, view);
      Decipher(state, view);
    }
    view.boxText = c.box;
    view.labels[ValueLabel::lblMatch] = u"7";
    view.setTextCalls.clear();
    const WorkspaceState before = state;
    const auto labelsBefore = view.labels;

    if (c.command == Command::Show) {
      ShowWithKey(state, view, QwertyKey());
    } else {
      EncipherBoxWithKey(state, view, QwertyKey());
    }

    EXPECT_EQ(Narrow(view.boxText), Narrow(c.expected));
    EXPECT_EQ(view.setTextCalls.size(), 1u) << "one edit, undone by one Ctrl+Z";
    EXPECT_FALSE(state.textCaptured);
    EXPECT_EQ(state.cipherNumber, before.cipherNumber);
    EXPECT_EQ(Narrow(state.sourceText), Narrow(before.sourceText));
    EXPECT_EQ(view.labels, labelsBefore);
  }
}

// With the capture cleared, the next cipher command works on the new text and
// goes on from the counter as it was.
TEST(ApplyKey, TheNextCipherCommandCapturesTheNewText) {
  WorkspaceState state;
  FakeView view;
  OnWindowLoad(state);
  view.boxText = u"abc";
  Decipher(state, view);
  ASSERT_TRUE(state.textCaptured);
  view.boxText = u"Hi";
  ShowWithKey(state, view, QwertyKey());
  ASSERT_EQ(Narrow(view.boxText), "Io");

  CreateCipher(state, view);
  EXPECT_EQ(Narrow(state.sourceText), "Io");
  EXPECT_EQ(state.cipherNumber, 2);
  EXPECT_EQ(Narrow(view.label(ValueLabel::lblCNUM)), "2");
}

}  // namespace
}  // namespace torvane
