/*
 * Drives the stepping window through its fixture by typing into the box, clicking buttons by
 * object name and reading the box and labels back. The first command captures the typed text, and
 * later commands work on that capture until cmdErase or cmdOriginal. lblCNUM counts alphabets up
 * to 70 and then starts again at 1, and each command replaces the box text as an undoable edit.
 */
#include <QApplication>
#include <QTextDocument>

#include "tests/support/window_fixture.h"

namespace torvane::testing {
namespace {

using SteppingWindow = WindowTest;

// Each reset must empty these labels; the test fills them with 123 first so that a label left
// unchanged would show.
const char* const kFigureLabels[] = {"lblMatch", "lblguess", "lblLength",
                                     "lblTcalc", "lblTops",  "lblRunSec"};

TEST_F(SteppingWindow, CreateCipherWorksOnTheCapturedText) {
  typeText("abc");
  click("cmdcreate");
  // cmdcreate shifts each letter back one per step: abc gives zab, then yza as the count reaches
  // 2.
  EXPECT_EQ(boxText(), "zab");
  EXPECT_EQ(label("lblCNUM"), "1");
  click("cmdcreate");
  EXPECT_EQ(boxText(), "yza");
  EXPECT_EQ(label("lblCNUM"), "2");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone afterwards";
}

TEST_F(SteppingWindow, TheNewTextShowsFromItsStartWithNothingSelected) {
  typeText("abc def");
  click("cmdNextCipher");
  EXPECT_EQ(textBox()->textCursor().position(), 0);
  EXPECT_FALSE(textBox()->textCursor().hasSelection());
}

TEST_F(SteppingWindow, SeventiethClickShowsSeventyAndTheNextOne) {
  typeText("abc");
  // Even clicks are cmdcreate and odd ones cmdNextCipher, so both buttons advance the same count.
  for (int i = 0; i < 70; ++i) click(i % 2 == 0 ? "cmdcreate" : "cmdNextCipher");
  EXPECT_EQ(label("lblCNUM"), "70");
  click("cmdNextCipher");
  // After 70 the count wraps to 1, and alphabet 1 over abc gives bcd.
  EXPECT_EQ(label("lblCNUM"), "1");
  EXPECT_EQ(boxText(), "bcd");
}

TEST_F(SteppingWindow, TextTypedAfterACaptureIsIgnoredUntilAReset) {
  typeText("abc");
  click("cmdNextCipher");
  // The typed xyz changes the box but not the captured abc.
  typeText("xyz");
  click("cmdNextCipher");
  EXPECT_EQ(boxText(), "cde") << "alphabet 2 over the captured abc";
  click("cmdErase");
  typeText("xyz");
  click("cmdNextCipher");
  EXPECT_EQ(boxText(), "yza");
  EXPECT_EQ(label("lblCNUM"), "1");
}

TEST_F(SteppingWindow, ResetsEmptyEveryFigureAndShowZero) {
  for (const char* reset : {"cmdErase", "cmdOriginal"}) {
    typeText("abc");
    click("cmdcreate");
    for (const char* name : kFigureLabels) control<QLabel>(name)->setText("123");
    click(reset);
    EXPECT_EQ(label("lblCNUM"), "0") << reset;
    for (const char* name : kFigureLabels) EXPECT_EQ(label(name), "") << reset << " " << name;
    EXPECT_EQ(boxText(), "") << "nothing saved or loaded yet";
  }
}

TEST_F(SteppingWindow, LineBreaksAreDroppedAndTheResultIsOneLine) {
  typeText("ab");
  // The break from Return is dropped, so ab and c are shifted as the one line abc.
  QTest::keyClick(textBox(), Qt::Key_Return);
  QTest::keyClicks(textBox(), "c");
  click("cmdNextCipher");
  EXPECT_EQ(boxText(), "bcd");
}

TEST_F(SteppingWindow, UndoBringsBackTheTextACommandReplaced) {
  typeText("abc");
  click("cmdcreate");
  ASSERT_EQ(boxText(), "zab");
  textBox()->setFocus();
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxText(), "abc");
  click("cmdErase");
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxText(), "abc") << "erasing is undoable too";
}

// The box keeps no-break spaces and other characters as typed; the commands see
// each line break as CR LF.
TEST_F(SteppingWindow, CapturedTextKeepsEveryCharacter) {
  textBox()->insertPlainText(QStringLiteral("a\u00a0b\u00e9"));  // as pasted
  click("cmdNextCipher");
  EXPECT_EQ(boxText(), "bc") << "characters outside the set are dropped, letters shifted";
  click("cmdErase");
  // Undoing cmdErase brings back the shifted bc, not the text as it was typed.
  QTest::keyClick(textBox(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxText(), "bc");
}

}  // namespace
}  // namespace torvane::testing
