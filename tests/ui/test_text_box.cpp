/*
 * Exercises LongTextEdit, a text box for long texts, through key events, mouse clicks, the
 * clipboard, input method events and its context menu. Most tests run twice through the TextBox
 * fixture, once on a short and once on a long generated prose. Each test edits a copy of the
 * loaded text alongside the box and compares the two with Same. commandText and setCommandText are
 * the command path, where each line break reads as CR LF.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "tests/support/prose.h"
#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"

namespace torvane::ui {
namespace {

// Where two texts first differ, instead of printing megabytes.
::testing::AssertionResult Same(const QString& actual, const std::u16string& expected) {
  // The actual text is converted to UTF-16 so it compares code unit by code unit; at ends at the
  // length of the common prefix, so abcd against abxd reports 2.
  const std::u16string text = ToU16(actual);
  if (text == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < text.size() && at < expected.size() && text[at] == expected[at]) ++at;
  return ::testing::AssertionFailure()
         << "sizes " << text.size() << " and " << expected.size() << ", first difference at " << at;
}

// Typed as a keyboard gives characters, beyond what QTest::keyClicks knows.
void Type(QWidget* box, const QString& text) {
  for (const QChar c : text) {
    // A key code of 0 with the character as event text delivers characters such as é as typed
    // text; only a press is sent, never a release.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

struct Length {
  const char* name;
  std::size_t characters;
};
// A few rows, and a text of many segments and pages.
constexpr Length kLong = {"long", 300'000};
// Each name becomes the suffix of the instantiated test names.
constexpr Length kLengths[] = {{"short", 300}, kLong};

// One box on its own, shown, with a fixed size and font.
class TextBox : public ::testing::TestWithParam<Length> {
 protected:
  // A fixed font and size keep row breaks the same from run to run, and showing the box gives its
  // viewport real geometry for positionAt.
  TextBox() {
    box.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    box.resize(400, 300);
    box.show();
    box.setFocus();
  }

  // The text goes in through the command path, and the same string comes back as the expected copy
  // that the test edits in step with the box.
  std::u16string load(std::size_t characters) {
    std::u16string text = testing::Prose(characters);
    box.setCommandText(text);
    return text;
  }
  int rowHeight() const { return box.fontMetrics().lineSpacing(); }
  // Where the n-th row on screen starts.
  std::size_t rowStart(int row) const {
    // The point is at the vertical middle of the row, at its left edge: with a line spacing of 16,
    // row 1 queries y = 24. rowStart(1) is above 0 only when the first row wraps.
    return box.positionAt(QPoint(0, row * rowHeight() + rowHeight() / 2));
  }
  // Integer division counts only full rows: a viewport 290 high with spacing 16 shows 18.
  int rowsShown() const { return box.viewport()->height() / rowHeight(); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&box, key, modifiers);
  }

  LongTextEdit box;
};

INSTANTIATE_TEST_SUITE_P(Lengths, TextBox, ::testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextBox, TypedCharactersGoInAtTheCaret) {
  struct Case {
    const char* where;
    double fraction;
  };
  for (const Case& c : {Case{"start", 0}, Case{"middle", 0.5}, Case{"end", 1}}) {
    std::u16string text = load(GetParam().characters);
    // For the short text, fraction 0.5 gives at = 150. The inserted Hi é! is 5 UTF-16 units, so
    // the caret should end at 155.
    const auto at = static_cast<std::size_t>(c.fraction * static_cast<double>(text.size()));
    box.setSelection(at, at);
    Type(&box, QStringLiteral("Hi \u00e9!"));
    text.insert(at, u"Hi \u00e9!");
    EXPECT_TRUE(Same(box.toPlainText(), text)) << c.where;
    EXPECT_EQ(box.textCursor().position(), static_cast<int>(at + 5)) << c.where;
  }

  // Over everything selected: the first key replaces the whole text.
  const std::u16string text = load(GetParam().characters);
  // With all selected, the first typed key replaces the whole text; two undos must bring the
  // loaded text back.
  key(Qt::Key_A, Qt::ControlModifier);
  Type(&box, QStringLiteral("new"));
  EXPECT_EQ(box.toPlainText(), "new");
  EXPECT_EQ(box.textCursor().position(), 3);
  box.undo();
  box.undo();
  EXPECT_TRUE(Same(box.toPlainText(), text));
}

TEST_P(TextBox, BackspaceAndDeleteWorkAcrossAWrappedRowsEdge) {
  std::u16string text = load(GetParam().characters);
  // edge is the first position of the second row. Backspace there removes the last character of
  // row one, at edge - 1. Delete then removes the character that moved into edge - 1, so the copy
  // is erased at the same place twice.
  const std::size_t edge = rowStart(1);
  ASSERT_GT(edge, 0u) << "the text wraps";
  box.setSelection(edge, edge);
  key(Qt::Key_Backspace);
  text.erase(edge - 1, 1);
  EXPECT_TRUE(Same(box.toPlainText(), text));
  EXPECT_EQ(box.textCursor().position(), static_cast<int>(edge - 1));
  key(Qt::Key_Delete);
  text.erase(edge - 1, 1);
  EXPECT_TRUE(Same(box.toPlainText(), text));
  EXPECT_EQ(rowStart(1) > 0, true) << "still wrapped after the edit";
}

TEST_P(TextBox, SelectingWithKeysAndMouseCopiesExactlyTheSelectedRows) {
  const std::u16string text = load(GetParam().characters);

  // Keyboard: a line down at a time, then pages, from the start.
  box.setSelection(0, 0);
  // Five shifted downs extend from 0. Only texts over 10,000 characters also get three pages,
  // which is why only they must end beyond 200.
  for (int i = 0; i < 5; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
  if (GetParam().characters > 10'000) {
    for (int i = 0; i < 3; ++i) key(Qt::Key_PageDown, Qt::ShiftModifier);
  }
  const std::size_t end = box.textCursor().selectionEnd();
  EXPECT_GT(end, text.size() < 10'000 ? 0u : 200u);
  key(Qt::Key_C, Qt::ControlModifier);
  // The clipboard must hold exactly the prefix up to the selection end.
  EXPECT_TRUE(Same(QApplication::clipboard()->text(), text.substr(0, end)));

  // Mouse: press on the second row, shift-click on the last row shown.
  box.setSelection(0, 0);
  // The press lands mid-height in the second row and the shift-click in the last full row. The
  // selection must then start where the press landed, not at the earlier caret at 0.
  const QPoint from(30, rowHeight() + rowHeight() / 2);
  const QPoint to(60, (rowsShown() - 1) * rowHeight() + rowHeight() / 2);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
  const TextCaret selection = box.textCursor();
  EXPECT_EQ(selection.selectionStart(), box.positionAt(from));
  if (text.size() > 10'000) {
    EXPECT_GT(selection.selectionEnd(), rowStart(rowsShown() - 2));
  }
  box.copy();
  EXPECT_TRUE(Same(QApplication::clipboard()->text(),
                   text.substr(selection.selectionStart(),
                               selection.selectionEnd() - selection.selectionStart())));
}

TEST_P(TextBox, UndoAndRedoAfterTypingAndAfterAReplacement) {
  const std::u16string first = load(GetParam().characters);
  // setCommandText on a loaded box must leave the caret at 0 with no selection, so the typed abc
  // goes in front of the new text.
  const std::u16string second = u"replaced " + testing::Prose(GetParam().characters / 2);
  box.setCommandText(second);
  EXPECT_EQ(box.textCursor().position(), 0);
  EXPECT_FALSE(box.textCursor().hasSelection());
  QTest::keyClicks(&box, QStringLiteral("abc"));
  const std::u16string typed = u"abc" + second;
  EXPECT_TRUE(Same(box.toPlainText(), typed));

  // One undo removes all three typed characters, and a second undo reverts the whole replacement.
  // After two redos nothing is left to redo.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Same(box.toPlainText(), second)) << "the typed characters are one edit";
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Same(box.toPlainText(), first)) << "the replacement is one edit";
  box.redo();
  EXPECT_TRUE(Same(box.toPlainText(), second));
  box.redo();
  EXPECT_TRUE(Same(box.toPlainText(), typed));
  EXPECT_FALSE(box.isRedoAvailable());
}

TEST_P(TextBox, ResizingRewrapsAndKeepsTheText) {
  const std::u16string text = load(GetParam().characters);
  const std::size_t wide = rowStart(1);
  // Halving the width must move the first break earlier but keep one. Restoring the width must
  // restore the same break and leave the text untouched.
  box.resize(200, 300);
  const std::size_t narrow = rowStart(1);
  EXPECT_LT(narrow, wide) << "a narrower box has shorter rows";
  EXPECT_GT(narrow, 0u);
  box.resize(400, 300);
  EXPECT_EQ(rowStart(1), wide);
  EXPECT_TRUE(Same(box.toPlainText(), text));
}

// Paging needs a text of many pages: the long one alone.
using LongTextBox = TextBox;

// This runs on the TextBox fixture without a parameter, so the test loads kLong itself and never
// calls GetParam.
TEST_F(LongTextBox, PagesAndTheEndScrollIntoView) {
  const std::u16string text = load(kLong.characters);
  // pageBelow is the first character of the row just under the last full row. A page step must
  // make it the top row, and a step back must return to 0.
  const std::size_t pageBelow = rowStart(rowsShown());
  box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(rowStart(0), pageBelow) << "a page down shows the next page's rows";
  box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(rowStart(0), 0u);

  // Ctrl+End puts the caret after the last character, scrolls it into view and moves the scroll
  // bar to its maximum. Half of the maximum must show a row well inside the text: for 300,000
  // characters, between 75,000 and 225,000.
  key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(box.textCursor().position(), static_cast<int>(text.size()));
  EXPECT_FALSE(box.characterRect(text.size() - 1).isEmpty()) << "the last character is shown";
  EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
  box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum() / 2);
  const std::size_t middle = rowStart(0);
  EXPECT_GT(middle, text.size() / 4);
  EXPECT_LT(middle, 3 * text.size() / 4);
  key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(rowStart(0), 0u);
}

TEST_P(TextBox, APasteGoesInWholeAndUndoesAsOneEdit) {
  const std::u16string text = load(GetParam().characters);
  // The pasted text is longer than the box text: for the short case it is 1,207 characters. It
  // replaces 10 characters at 100, so the caret should end at 1,307.
  const std::u16string pasted = testing::Prose(4 * GetParam().characters + 7);
  QApplication::clipboard()->setText(ToQString(pasted));
  const std::size_t at = text.size() / 3;
  box.setSelection(at, at + 10);
  key(Qt::Key_V, Qt::ControlModifier);
  std::u16string expected = text;
  expected.replace(at, 10, pasted);
  EXPECT_TRUE(Same(box.toPlainText(), expected));
  EXPECT_EQ(box.textCursor().position(), static_cast<int>(at + pasted.size()));
  box.undo();
  EXPECT_TRUE(Same(box.toPlainText(), text));
  box.redo();
  EXPECT_TRUE(Same(box.toPlainText(), expected));
}

// Every kind of line break comes in as one line break, which the commands read as CR LF.
TEST(TextBoxLineBreaks, KeptAsTypedAndPastedAndReadAsCrLf) {
  struct Case {
    const char* name;
    QString pasted;
    QString shown;
    std::u16string command;
  };
  for (const Case& c : {
           // Each pasted CR LF, lone CR, lone LF or Unicode line or paragraph separator becomes
           // one \n in the box and one CR LF in commandText. The empty-lines case pastes three
           // breaks of mixed kinds.
           Case{"CR LF", "a\r\nb", "a\nb", u"a\r\nb"},
           Case{"lone CR and LF", "a\rb\nc", "a\nb\nc", u"a\r\nb\r\nc"},
           Case{"Unicode separators", "a\u2028b\u2029c", "a\nb\nc", u"a\r\nb\r\nc"},
           Case{"empty lines", "\n\r\n\n", "\n\n\n", u"\r\n\r\n\r\n"},
           Case{"other characters as they are", "\u00a0\t\u00e9\U0001F600",
                "\u00a0\t\u00e9\U0001F600", u"\u00a0\t\u00e9\U0001F600"},
       }) {
    LongTextEdit box;
    box.insertPlainText(c.pasted);
    EXPECT_EQ(box.toPlainText(), c.shown) << c.name;
    EXPECT_EQ(box.commandText(), c.command) << c.name;
  }

  LongTextEdit box;
  box.show();
  QTest::keyClicks(&box, QStringLiteral("ab"));
  QTest::keyClick(&box, Qt::Key_Return);
  // Return and Shift+Enter each insert one break.
  QTest::keyClick(&box, Qt::Key_Enter, Qt::ShiftModifier);
  QTest::keyClicks(&box, QStringLiteral("c"));
  EXPECT_EQ(box.toPlainText(), "ab\n\nc");
  EXPECT_EQ(box.commandText(), u"ab\r\n\r\nc");

  // Many lines round-trip exactly.
  std::u16string lines;
  // The text has 20,000 lines of 0 to 96 characters, empty ones included, and each ends in CR LF.
  for (int i = 0; i < 20'000; ++i)
    lines += testing::Prose(static_cast<std::size_t>(i % 97)) + u"\r\n";
  box.setCommandText(lines);
  EXPECT_TRUE(box.commandText() == lines);
  QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
  // One Backspace at the end must remove the final break whole, both of its CR LF code units.
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_TRUE(box.commandText() == lines.substr(0, lines.size() - 2));
}

// An input method composes at the caret and commits in place of the selection
// or of the characters it names around the caret.
TEST(TextBoxInputMethod, CommitsInPlaceOfWhatItReplaces) {
  struct Case {
    const char* name;
    std::size_t anchor;
    std::size_t caret;
    int replaceFrom;  // relative to the caret
    int replaceLength;
    const char* expected;
  };
  // Over abcd: at the caret, é goes in between b and c. Over the selection from 1 to 3, bc is
  // replaced. Replacing from -1 with length 1 replaces b.
  for (const Case& c : {Case{"at the caret", 2, 2, 0, 0, "ab\u00e9cd"},
                        Case{"over the selection", 1, 3, 0, 0, "a\u00e9d"},
                        Case{"over the character before", 2, 2, -1, 1, "a\u00e9cd"}}) {
    LongTextEdit box;
    box.show();
    box.setPlainText(QStringLiteral("abcd"));
    box.setSelection(c.anchor, c.caret);
    const bool selected = c.anchor != c.caret;
    // The composing event carries the preedit e and no attributes. The box text must lose only the
    // selection, and the input method cursor must sit where the selection began.
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QApplication::sendEvent(&box, &composing);
    // As in QPlainTextEdit, composing takes the selection away; nothing else yet.
    EXPECT_EQ(box.toPlainText(), selected ? "ad" : "abcd") << c.name;
    EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorPosition).toInt(),
              static_cast<int>(std::min(c.anchor, c.caret)));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e9"), c.replaceFrom, c.replaceLength);
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.expected)) << c.name;
    box.undo();
    if (selected) box.undo();  // the selection went in a step of its own
    EXPECT_EQ(box.toPlainText(), "abcd") << c.name;
  }
}

TEST(TextBoxKeys, SurrogatePairsMoveAndDeleteAsOneCharacter) {
  LongTextEdit box;
  // The emoji fills positions 1 and 2 as a surrogate pair. Right from 1 must jump to 3, and
  // Backspace must remove both units.
  box.setPlainText(QStringLiteral("a\U0001F600b"));
  box.setSelection(1, 1);
  QTest::keyClick(&box, Qt::Key_Right);
  EXPECT_EQ(box.textCursor().position(), 3);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.toPlainText(), "ab");
}

TEST(TextBoxMenu, OffersQtsEditingEntriesEnabledByWhatTheyCanDo) {
  // Paste is offered only with text on the clipboard, which an earlier test may have left.
  QGuiApplication::clipboard()->clear();
  LongTextEdit box;
  box.setPlainText(QStringLiteral("abc"));
  box.setSelection(0, 2);
  // The menu is owned here and freed at scope end. Its enabled entries are collected by object
  // name: with ab selected and the clipboard empty, paste and redo must not be among them.
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu({}));
  QStringList enabled;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
  }
  EXPECT_EQ(enabled,
            (QStringList{"edit-undo", "edit-cut", "edit-copy", "edit-delete", "select-all"}));
  // Triggering the delete entry removes the selected ab.
  menu->findChild<QAction*>(QStringLiteral("edit-delete"))->trigger();
  EXPECT_EQ(box.toPlainText(), "c");
}

}  // namespace
}  // namespace torvane::ui
