// The text box keeps every character whole: each case is pressed on the box
// and on a QPlainTextEdit alike, and both must give the same text, caret and
// selection, which is also written out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTimer>
#include <string>

#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"
#include "ui/textbox/long_text_edit_boundaries.h"
#include "ui/textbox/text_segments.h"

namespace torvane::ui {
namespace {

QString Q(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QFont BoxFont() {
  return QFont(QStringLiteral("DejaVu Sans"), 10);
}

void Press(QWidget* box, QKeySequence::StandardKey key) {
  const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
  ASSERT_FALSE(bindings.isEmpty()) << "no key for " << key;
  const QKeyCombination combination = bindings.first()[0];
  QTest::keyClick(box, combination.key(), combination.keyboardModifiers());
}

void TypeText(QWidget* box, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

struct State {
  QString text;
  int anchor = 0;
  int position = 0;
  bool operator==(const State&) const = default;
};

std::ostream& operator<<(std::ostream& out, const State& state) {
  std::u16string text = ToU16(state.text);
  return out << ::testing::PrintToString(text) << " anchor " << state.anchor << " caret "
             << state.position;
}

// The same text in both boxes, shown at the same width in the same font.
class BothBoxes {
 public:
  explicit BothBoxes(int width = 400) {
    for (QAbstractScrollArea* box :
         {static_cast<QAbstractScrollArea*>(&own), static_cast<QAbstractScrollArea*>(&plain)}) {
      box->setFont(BoxFont());
      box->resize(width, 200);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      box->show();
    }
  }
  void load(const QString& text, int anchor, int position) {
    own.setPlainText(text);
    own.setSelection(anchor, position);
    plain.setPlainText(text);
    QTextCursor cursor(plain.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    plain.setTextCursor(cursor);
  }
  State ownState() const {
    return {own.toPlainText(), own.textCursor().anchor(), own.textCursor().position()};
  }
  State plainState() const {
    return {plain.toPlainText(), plain.textCursor().anchor(), plain.textCursor().position()};
  }

  LongTextEdit own;
  QPlainTextEdit plain;
};

struct KeyCase {
  const char* name;
  std::u16string_view text;
  int anchor;
  int position;
  QKeySequence::StandardKey key;
  std::u16string_view expected;
  int expectedAnchor;
  int expectedPosition;
};

// 😀 and 𝐀 are two units each; é here is e and a combining accent; 👩‍💻 is
// woman, zero-width joiner, computer: five units, one character on screen.
const KeyCase kKeyCases[] = {
    {"CtrlBackspaceTakesAWholeEmoji", u"x \U0001F600", 4, 4, QKeySequence::DeleteStartOfWord, u"x ",
     2, 2},
    {"CtrlDeleteTakesAWholeEmoji", u"\U0001F600 x", 0, 0, QKeySequence::DeleteEndOfWord, u"x", 0,
     0},
    {"CtrlRightStepsOverAnEmojiWord", u"a \U0001F600b c", 2, 2, QKeySequence::MoveToNextWord,
     u"a \U0001F600b c", 6, 6},
    {"CtrlLeftStepsOverAnEmoji", u"a \U0001F600", 4, 4, QKeySequence::MoveToPreviousWord,
     u"a \U0001F600", 2, 2},
    {"CtrlShiftRightSelectsWholePairs", u"\U0001D400\U0001D401 x", 0, 0,
     QKeySequence::SelectNextWord, u"\U0001D400\U0001D401 x", 0, 5},
    {"DeleteTakesALetterWithItsAccent", u"e\u0301x", 0, 0, QKeySequence::Delete, u"x", 0, 0},
    {"DeleteTakesAJoinedEmoji", u"\U0001F469\u200D\U0001F4BBx", 0, 0, QKeySequence::Delete, u"x", 0,
     0},
    {"RightStepsOverAJoinedEmoji", u"\U0001F469\u200D\U0001F4BBx", 0, 0,
     QKeySequence::MoveToNextChar, u"\U0001F469\u200D\U0001F4BBx", 5, 5},
    {"LeftStepsOverALetterWithItsAccent", u"ae\u0301", 3, 3, QKeySequence::MoveToPreviousChar,
     u"ae\u0301", 1, 1},
    {"ShiftRightSelectsAFlag", u"\U0001F1EB\U0001F1F7!", 0, 0, QKeySequence::SelectNextChar,
     u"\U0001F1EB\U0001F1F7!", 0, 4},
    {"RightOverALineBreak", u"a\nb", 1, 1, QKeySequence::MoveToNextChar, u"a\nb", 2, 2},
    {"CtrlRightAtALinesEndGoesToTheNext", u"ab\ncd", 2, 2, QKeySequence::MoveToNextWord, u"ab\ncd",
     3, 3},
    {"CtrlLeftStopsAfterPunctuation", u"one, two", 8, 8, QKeySequence::MoveToPreviousWord,
     u"one, two", 5, 5},
    {"CtrlLeftStopsAtPunctuation", u"one, two", 5, 5, QKeySequence::MoveToPreviousWord, u"one, two",
     3, 3},
};

class TextBoxKeyCase : public ::testing::TestWithParam<KeyCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, TextBoxKeyCase, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextBoxKeyCase, KeepsCharactersWholeAsQPlainTextEditDoes) {
  const KeyCase& c = GetParam();
  BothBoxes boxes;
  boxes.load(Q(c.text), c.anchor, c.position);
  Press(&boxes.own, c.key);
  Press(&boxes.plain, c.key);
  const State expected{Q(c.expected), c.expectedAnchor, c.expectedPosition};
  EXPECT_EQ(boxes.plainState(), expected) << "QPlainTextEdit itself";
  EXPECT_EQ(boxes.ownState(), expected);
}

TEST(TextBoxCharacters, BackspaceTakesTheLastCodePointOfACluster) {
  BothBoxes boxes;
  boxes.load(QString::fromUtf16(u"ae\u0301\u0302"), 4, 4);
  QTest::keyClick(&boxes.own, Qt::Key_Backspace);
  QTest::keyClick(&boxes.plain, Qt::Key_Backspace);
  EXPECT_EQ(boxes.ownState(), boxes.plainState());
  EXPECT_EQ(boxes.own.toPlainText(), QString::fromUtf16(u"ae\u0301"));
}

// Key presses whose text is an emoji or an invisible formatting character go in.
TEST(TextBoxCharacters, TypesEveryCharacterThatIsNotAControl) {
  const std::u16string_view typed[] = {u"\U0001F600", u"\U0001D400", u"\u200C",
                                       u"\u200D",     u"\u00AD",     u"\u200F",
                                       u"\uE000",     u"\u00E9",     u"\t"};
  for (const std::u16string_view text : typed) {
    BothBoxes boxes;
    boxes.load(QStringLiteral("ab"), 1, 1);
    TypeText(&boxes.own, Q(text));
    TypeText(&boxes.plain, Q(text));
    const QString expected = QStringLiteral("a") + Q(text) + QStringLiteral("b");
    EXPECT_EQ(boxes.plain.toPlainText(), expected) << "QPlainTextEdit itself";
    EXPECT_EQ(boxes.ownState(), boxes.plainState())
        << ::testing::PrintToString(std::u16string(text));
  }
  // Shift+Space on a Persian keyboard types ZWNJ with Ctrl+Shift on some systems.
  LongTextEdit box;
  QKeyEvent zwnj(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier,
                 QString(QChar(0x200C)));
  QApplication::sendEvent(&box, &zwnj);
  EXPECT_EQ(box.toPlainText(), QString(QChar(0x200C)));
  // Control characters never go in.
  TypeText(&box, QStringLiteral("\x01"));
  EXPECT_EQ(box.characterCount(), 1u);
}

QPoint PointOf(const QPlainTextEdit& plain, int pos) {
  QTextCursor cursor(plain.document());
  cursor.setPosition(pos);
  return plain.cursorRect(cursor).center();
}

// A double click on either half of an emoji selects the word it is in.
TEST(TextBoxCharacters, DoubleClickSelectsWholeWordsOfPairs) {
  const QString text = QString::fromUtf16(u"\U0001F600\U0001F600 abc");
  for (const int x : {1, 5, 9, 13}) {
    BothBoxes boxes;
    boxes.load(text, 0, 0);
    const QPoint at(4 + x, 8);
    QTest::mouseDClick(boxes.own.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(boxes.plain.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(boxes.ownState(), boxes.plainState()) << "at x " << x;
    EXPECT_EQ(boxes.own.selectedText(), QString::fromUtf16(u"\U0001F600\U0001F600"));
    TypeText(&boxes.own, QStringLiteral("z"));
    EXPECT_EQ(boxes.own.toPlainText(), QStringLiteral("z abc"));
  }
}

TEST(TextBoxCharacters, TripleClickSelectsTheLineAndItsBreak) {
  BothBoxes boxes;
  boxes.load(QStringLiteral("one two\nthree four\nfive"), 0, 0);
  for (QWidget* viewport : {boxes.own.viewport(), boxes.plain.viewport()}) {
    const QPoint at = PointOf(boxes.plain, 10);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  }
  EXPECT_EQ(boxes.ownState(), boxes.plainState());
  EXPECT_EQ(boxes.own.selectedText(), QStringLiteral("three four\n"));
}

// Clicking anywhere, and Home, End, Up and Down from anywhere, on rows that wrap
// inside runs of emoji and of letters, never puts the caret inside a pair; End
// goes to the row's end, which is where the next row starts.
TEST(TextBoxCharacters, WrappedRowsEndBetweenWholeCharacters) {
  QString emoji;
  for (int i = 0; i < 40; ++i) emoji += QString::fromUtf16(u"\U0001F600");
  const QString texts[] = {emoji, QStringLiteral("abcdefghij").repeated(10),
                           QString::fromUtf16(u"   fox\U0001F600nt3.14d").repeated(6)};
  for (const QString& text : texts) {
    LongTextEdit box;
    box.setFont(BoxFont());
    box.resize(200, 300);
    box.show();
    box.setPlainText(text);
    const int row = box.fontMetrics().lineSpacing();
    const auto store = box.store();
    const auto whole = [&store](std::size_t pos) { return IsClusterBoundary(store, pos); };
    for (int y = row / 2; y < 6 * row; y += row) {
      for (int x = 0; x < 200; x += 3) {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(x, y));
        const std::size_t caret = box.textCursor().caret;
        ASSERT_TRUE(whole(caret)) << "click at " << x << "," << y << ": " << caret;
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
          box.setSelection(caret, caret);
          QTest::keyClick(&box, key);
          ASSERT_TRUE(whole(box.textCursor().caret)) << "key " << key << " from " << caret;
        }
      }
    }
    // End from the first row's start stops where the second row starts.
    box.setSelection(0, 0);
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_EQ(box.textCursor().caret, box.positionAt(QPoint(0, row + row / 2)));
  }
}

// A line far longer than a segment, with no space to cut at, is cut between pairs.
TEST(TextBoxCharacters, LongLinesAreCutBetweenWholeCharacters) {
  std::u16string text = u"x";
  for (int i = 0; i < 10'000; ++i) text += u"\U0001F600";
  text += u"e\u0301\u0302\u0303";
  for (int i = 0; i < 5'000; ++i) text += u"a\u0301";
  LongTextEdit box;
  box.resize(300, 200);
  box.show();
  box.setPlainText(Q(text));
  for (std::size_t pos = 0; pos < text.size();) {
    const TextSegment segment = SegmentAt(box.store(), pos);
    ASSERT_TRUE(IsClusterBoundary(box.store(), segment.start)) << segment.start;
    ASSERT_GT(segment.end, pos);
    pos = segment.end;
  }
  box.setSelection(4097, 4097);
  QTest::keyClick(&box, Qt::Key_Home);
  EXPECT_EQ(box.textCursor().caret % 2, 1u) << "Home went inside a pair";
}

// Ctrl+K is X11's: it runs in the keyboard test under xcb.
TEST(KeyboardTextBox, CtrlKDeletesToTheEndOfTheLineNotOfTheRow) {
  if (QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty()) {
    GTEST_SKIP() << "no Ctrl+K on this platform";
  }
  const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog ").repeated(4) +
                       QStringLiteral("\nnext");
  BothBoxes boxes(200);
  for (const int caret : {4, static_cast<int>(text.indexOf(u'\n')) - 1}) {
    boxes.load(text, caret, caret);
    Press(&boxes.own, QKeySequence::DeleteEndOfLine);
    Press(&boxes.plain, QKeySequence::DeleteEndOfLine);
    EXPECT_EQ(boxes.ownState(), boxes.plainState()) << "from " << caret;
  }
  EXPECT_EQ(boxes.own.toPlainText().right(5), QStringLiteral("\nnext"));
}

struct InputCase {
  const char* name;
  std::u16string_view text;
  int anchor;
  int position;
  std::u16string_view commit;
  int replacementStart;
  int replacementLength;
};

const InputCase kInputCases[] = {
    {"InsertsBeforeTheCaret", u"kB", 2, 2, u",", -2, 0},
    {"ReplacesBeforeTheCaret", u"abcd", 3, 3, u"X", -2, 1},
    {"ReplacesAcrossTheCaret", u"abcd", 2, 2, u"XY", -1, 2},
    {"ReplacesAfterTheCaret", u"abcd", 1, 1, u"X", 1, 2},
    {"ReplacesAfterTheSelectionGoes", u"abcd", 1, 3, u"X", -1, 1},
    {"ReplacesWithNothing", u"abcd", 4, 4, u"", -3, 2},
    {"IgnoresARangeOutsideTheText", u"abcd", 1, 1, u"X", -5, 1},
};

class TextBoxInputCase : public ::testing::TestWithParam<InputCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, TextBoxInputCase, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextBoxInputCase, CommitsWithItsRangeAsQPlainTextEditDoes) {
  const InputCase& c = GetParam();
  BothBoxes boxes;
  boxes.load(Q(c.text), c.anchor, c.position);
  QInputMethodEvent commit;
  commit.setCommitString(Q(c.commit), c.replacementStart, c.replacementLength);
  QApplication::sendEvent(&boxes.own, &commit);
  QApplication::sendEvent(&boxes.plain, &commit);
  EXPECT_EQ(boxes.ownState(), boxes.plainState());
}

TEST(TextBoxInputMethod, SelectsWhatItAsksFor) {
  BothBoxes boxes;
  boxes.load(QStringLiteral("hello world"), 0, 0);
  QInputMethodEvent select(
      QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 6, 5, QVariant())});
  QApplication::sendEvent(&boxes.own, &select);
  QApplication::sendEvent(&boxes.plain, &select);
  EXPECT_EQ(boxes.ownState(), boxes.plainState());
  EXPECT_EQ(boxes.own.selectedText(), QStringLiteral("world"));
}

// The input method's candidate window follows the caret.
TEST(TextBoxInputMethod, IsToldWhenTheCaretMoves) {
  LongTextEdit box;
  box.resize(300, 200);
  box.show();
  box.activateWindow();
  box.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.setPlainText(QStringLiteral("one two three\nfour five six"));
  QInputMethod* method = QGuiApplication::inputMethod();
  QSignalSpy moved(method, &QInputMethod::cursorRectangleChanged);
  QTest::keyClick(&box, Qt::Key_End);
  EXPECT_EQ(moved.size(), 1) << "a key";
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(moved.size(), 2) << "a move to the next line";
  TypeText(&box, QStringLiteral("x"));
  EXPECT_EQ(moved.size(), 3) << "typing";
}

// Up and Down aim at the caret's column after a selection is set from outside.
TEST(TextBoxCharacters, UpAndDownAfterSetSelectionKeepTheNewColumn) {
  LongTextEdit box;
  box.setFont(BoxFont());
  box.resize(300, 200);
  box.show();
  box.setPlainText(QStringLiteral("abcdefgh\nabcdefgh\nabcdefgh"));
  box.setSelection(1, 1);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.textCursor().position(), 10);
  box.setSelection(16, 16);
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.textCursor().position(), 25);
}

// On X11 whatever is selected, by keys or Ctrl+A too, is what a middle click pastes.
TEST(KeyboardTextBox, KeyboardSelectionsBecomeThePrimarySelection) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "no primary selection on this platform";
  LongTextEdit box;
  box.show();
  box.setPlainText(QStringLiteral("one two"));
  box.setSelection(0, 0);
  Press(&box, QKeySequence::SelectNextWord);
  EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("one "));
  Press(&box, QKeySequence::SelectAll);
  EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("one two"));
  const QString big = QStringLiteral("x").repeated(100'000);
  box.setPlainText(big);
  box.selectAll();
  EXPECT_EQ(clipboard->text(QClipboard::Selection), big) << "read when asked for";
}

}  // namespace
}  // namespace torvane::ui

namespace torvane::ui {
namespace {

// The boundary lookups on their own: every position of a few texts, against
// QTextBoundaryFinder over the whole text, which, after an Indic conjunct, can
// also answer that the middle of a pair is a boundary.
TEST(TextBoxBoundaries, ClusterBoundariesAgreeWithTheWholeTextsFinder) {
  const std::u16string_view texts[] = {
      u"\t\u0915\u094D\u0937\t-\n\U0001F600\n", u"a\u0301\u0302b\U0001F469\u200D\U0001F4BBc",
      u"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", u" \u0301x\u00A0\u200D\u0308"};
  for (const std::u16string_view text : texts) {
    TextStore store;
    store.append(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, Q(text));
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      if (pos < text.size()) {
        EXPECT_GT(NextClusterBoundary(store, pos), pos);
        EXPECT_TRUE(IsClusterBoundary(store, NextClusterBoundary(store, pos))) << pos;
      }
      if (pos > 0) {
        EXPECT_TRUE(IsClusterBoundary(store, PreviousClusterBoundary(store, pos))) << pos;
      }
      finder.setPosition(static_cast<qsizetype>(pos));
      const bool splitsPair =
          pos > 0 && QChar::isLowSurrogate(text[pos]) && QChar::isHighSurrogate(text[pos - 1]);
      EXPECT_EQ(IsClusterBoundary(store, pos), finder.isAtBoundary() && !splitsPair)
          << pos << " in " << ::testing::PrintToString(std::u16string(text));
    }
  }
}

}  // namespace
}  // namespace torvane::ui

namespace torvane::ui {
namespace {

// Drags the box's selection from one viewport point to another, as a mouse
// would: the drag runs its own event loop, so the moves and the release come
// from a timer inside it.
void DragWithin(LongTextEdit& box, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
  QWidget* viewport = box.viewport();
  QTimer::singleShot(50, viewport, [viewport, to, modifiers] {
    QTest::mouseMove(viewport, to - QPoint(1, 0));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, to);
  });
  QTest::mousePress(viewport, Qt::LeftButton, modifiers, from);
  QTest::mouseMove(viewport, from + QPoint(QApplication::startDragDistance() + 5, 0));
}

// Runs under xcb (the text_box_on_xcb test): Qt's offscreen platform has no drag and drop.
TEST(TextBoxDragging, MovesTheSelectionWithinTheBoxAsOneEdit) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    GTEST_SKIP() << "no drag and drop on the offscreen platform";
  }
  LongTextEdit box;
  box.setFont(BoxFont());
  box.resize(400, 200);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.setPlainText(QStringLiteral("one two three"));
  box.setSelection(4, 8);  // "two "
  const auto x = [&box](int pos) {
    box.showPosition(0);
    return box.characterRect(static_cast<std::size_t>(pos)).center();
  };
  const QPoint from = x(5);
  const QPoint to = QPoint(box.characterRect(13).left() + 1, from.y());
  DragWithin(box, from, to, Qt::NoModifier);
  EXPECT_EQ(box.toPlainText(), QStringLiteral("one threetwo "));
  EXPECT_EQ(box.selectedText(), QStringLiteral("two "));
  box.undo();
  EXPECT_EQ(box.toPlainText(), QStringLiteral("one two three")) << "one undo";
}

TEST(TextBoxDragging, APressOnTheSelectionThatDoesNotDragPlacesTheCaret) {
  LongTextEdit box;
  box.setFont(BoxFont());
  box.resize(400, 200);
  box.show();
  box.setPlainText(QStringLiteral("one two three"));
  box.setSelection(0, 8);
  const QPoint at = box.characterRect(5).topLeft() + QPoint(1, 3);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(box.textCursor().hasSelection());
  EXPECT_EQ(box.textCursor().position(), 5);
}

}  // namespace
}  // namespace torvane::ui
