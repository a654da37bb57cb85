#include <gtest/gtest.h>

#include <QAccessible>
#include <string>

#include "ui/common/text_conversion.h"
#include "ui/long_text_edit.h"

namespace torvane::ui {
namespace {

struct Text {
  const char* name;
  QString text;
};

QString Repeated(const QString& piece, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A screen reader reads and edits the box through Qt's text interfaces, in the
// box's own positions: a line break is one character.
class AccessibleTextBox : public ::testing::TestWithParam<Text> {
 protected:
  AccessibleTextBox() {
    box.resize(300, 200);
    box.show();
    box.setPlainText(GetParam().text);
    accessible = QAccessible::queryAccessibleInterface(&box);
  }

  QAccessibleTextInterface* text() const { return accessible->textInterface(); }
  QAccessibleEditableTextInterface* editable() const { return accessible->editableTextInterface(); }

  LongTextEdit box;
  QAccessibleInterface* accessible = nullptr;
};

INSTANTIATE_TEST_SUITE_P(
    Texts, AccessibleTextBox,
    ::testing::Values(Text{"short", QStringLiteral("one\ntwo three")},
                      Text{"long", Repeated(QStringLiteral("the quick brown fox \n"), 20'000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AccessibleTextBox, IsAnEditableMultiLineText) {
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().editable);
  EXPECT_TRUE(accessible->state().multiLine);
  ASSERT_NE(text(), nullptr);
  ASSERT_NE(editable(), nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Value), GetParam().text);
}

TEST_P(AccessibleTextBox, ReadsTheTextCountAndPieces) {
  const QString& expected = GetParam().text;
  EXPECT_EQ(text()->characterCount(), expected.size());
  EXPECT_EQ(text()->text(0, text()->characterCount()), expected);
  EXPECT_EQ(text()->text(2, 9), expected.mid(2, 7));
  const int last = static_cast<int>(expected.size());
  EXPECT_EQ(text()->text(last - 5, last), expected.right(5));
}

// Words, characters and lines around an offset, wherever it is in the text.
TEST_P(AccessibleTextBox, FindsTheWordCharacterAndLineAroundAnOffset) {
  const QString& whole = GetParam().text;
  const int wordStart = static_cast<int>(whole.lastIndexOf(QStringLiteral("two")) >= 0
                                             ? whole.lastIndexOf(QStringLiteral("two"))
                                             : whole.lastIndexOf(QStringLiteral("quick")));
  const QString word = whole.mid(wordStart, whole.indexOf(u' ', wordStart) - wordStart);
  int start = -1;
  int end = -1;
  EXPECT_EQ(text()->textAtOffset(wordStart + 1, QAccessible::WordBoundary, &start, &end), word);
  EXPECT_EQ(start, wordStart);
  EXPECT_EQ(end, wordStart + word.size());
  EXPECT_EQ(text()->textAtOffset(wordStart + 2, QAccessible::CharBoundary, &start, &end),
            whole.mid(wordStart + 2, 1));
  EXPECT_EQ(start, wordStart + 2);

  box.setSelection(wordStart, wordStart);
  EXPECT_EQ(text()->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), word)
      << "-2 asks at the caret";
  const int lineStart = static_cast<int>(whole.lastIndexOf(u'\n', wordStart)) + 1;
  const QString line = text()->textAtOffset(wordStart, QAccessible::LineBoundary, &start, &end);
  EXPECT_EQ(start, lineStart);
  EXPECT_TRUE(line.startsWith(whole.mid(lineStart, wordStart - lineStart) + word))
      << line.toStdString();
}

TEST_P(AccessibleTextBox, FollowsAndSetsTheCaretAndTheSelection) {
  EXPECT_EQ(text()->cursorPosition(), 0);
  box.setSelection(3, 7);
  EXPECT_EQ(text()->cursorPosition(), 7);
  ASSERT_EQ(text()->selectionCount(), 1);
  int start = -1;
  int end = -1;
  text()->selection(0, &start, &end);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(end, 7);

  text()->setSelection(0, 1, 6);
  EXPECT_EQ(box.textCursor().selectionStart(), 1u);
  EXPECT_EQ(box.textCursor().selectionEnd(), 6u);
  text()->removeSelection(0);
  EXPECT_EQ(text()->selectionCount(), 0);
  text()->setCursorPosition(5);
  EXPECT_EQ(box.textCursor().position(), 5);
  EXPECT_FALSE(box.textCursor().hasSelection());
  EXPECT_FALSE(text()->characterRect(5).isEmpty()) << "the caret's character is on screen";
}

TEST_P(AccessibleTextBox, InsertsDeletesAndReplacesAsUndoableEdits) {
  QString expected = GetParam().text;
  editable()->insertText(4, QStringLiteral("new "));
  expected.insert(4, QStringLiteral("new "));
  EXPECT_EQ(box.toPlainText(), expected);
  editable()->deleteText(0, 3);
  expected.remove(0, 3);
  EXPECT_EQ(box.toPlainText(), expected);
  editable()->replaceText(1, 4, QStringLiteral("X\r\nY"));
  expected.replace(1, 3, QStringLiteral("X\nY"));
  EXPECT_EQ(box.toPlainText(), expected);
  EXPECT_EQ(text()->characterCount(), expected.size());
  box.undo();
  box.undo();
  box.undo();
  EXPECT_EQ(box.toPlainText(), GetParam().text);
}

}  // namespace
}  // namespace torvane::ui
