#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/common/text_conversion.h"
#include "ui/textbox/long_text_edit.h"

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

// Ends the test program with a message if a piece of work never returns: a
// screen reader's question that loops would otherwise freeze the test run.
class HangGuard {
 public:
  HangGuard(const char* what, std::chrono::seconds limit)
      : watcher_([this, what, limit] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fprintf(stderr, "HANG: %s did not return within %lld s\n", what,
                         static_cast<long long>(limit.count()));
            std::_Exit(3);
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    watcher_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread watcher_;
};

constexpr QAccessible::TextBoundaryType kBoundaryTypes[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

struct Answer {
  QString text;
  int start = -1;
  int end = -1;
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& answer) {
  return out << answer.text.toStdString() << " [" << answer.start << ", " << answer.end << ")";
}

// Every question a screen reader asks about a text, at every offset from
// before the start to past the end, for every kind of boundary, answered by
// the box as by Qt's QPlainTextEdit; each must return.
TEST(AccessibleTextBoxBoundaries, AnswerAtEveryOffsetAsQtsOwnTextBox) {
  const QString texts[] = {
      QStringLiteral("ab"),
      QStringLiteral("Hello world"),
      QStringLiteral("One sentence. Another one?  Yes!\nA second line, with (punctuation).\n"),
      QString::fromUtf16(u"x \U0001F600 e\u0301t\u00E9 \U0001D400\U0001D401. \U0001F469\u200D"
                         u"\U0001F4BB ok\n\nlast"),
      QStringLiteral(""),
      QStringLiteral(" lead and trail "),
  };
  HangGuard guard("the accessible boundary questions", std::chrono::seconds(120));
  for (const QString& whole : texts) {
    LongTextEdit own;
    QPlainTextEdit plain;
    for (QAbstractScrollArea* box :
         {static_cast<QAbstractScrollArea*>(&own), static_cast<QAbstractScrollArea*>(&plain)}) {
      box->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
      box->resize(1200, 200);  // no line wraps: rows are lines in both
      box->show();
    }
    own.setPlainText(whole);
    plain.setPlainText(whole);
    QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(&own)->textInterface();
    QAccessibleTextInterface* qts = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    ASSERT_EQ(ours->characterCount(), qts->characterCount());
    using Query =
        QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const std::pair<const char*, Query> queries[] = {
        {"at", &QAccessibleTextInterface::textAtOffset},
        {"before", &QAccessibleTextInterface::textBeforeOffset},
        {"after", &QAccessibleTextInterface::textAfterOffset}};
    for (const QAccessible::TextBoundaryType type : kBoundaryTypes) {
      // -1 is the end, as for Qt's other text interfaces; QPlainTextEdit
      // answers it at the caret instead.
      Answer end;
      Answer last;
      end.text = ours->textAtOffset(-1, type, &end.start, &end.end);
      last.text = ours->textAtOffset(ours->characterCount(), type, &last.start, &last.end);
      EXPECT_EQ(end, last);
      for (int offset = -2; offset <= ours->characterCount(); ++offset) {
        if (offset == -1) continue;
        for (const auto& [name, query] : queries) {
          Answer a;
          Answer b;
          a.text = (ours->*query)(offset, type, &a.start, &a.end);
          b.text = (qts->*query)(offset, type, &b.start, &b.end);
          b.text.replace(QChar::ParagraphSeparator, u'\n');
          EXPECT_EQ(a, b) << name << " " << offset << " boundary " << type << " in "
                          << whole.toStdString();
        }
      }
    }
  }
}

std::vector<QString>* g_textEvents = nullptr;

void RecordTextEvent(QAccessibleEvent* event) {
  if (!g_textEvents) return;
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      g_textEvents->push_back(
          QStringLiteral("insert %1 %2").arg(e->changePosition()).arg(e->textInserted()));
      break;
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      g_textEvents->push_back(
          QStringLiteral("remove %1 %2").arg(e->changePosition()).arg(e->textRemoved()));
      break;
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      g_textEvents->push_back(QStringLiteral("update %1 %2>%3")
                                  .arg(e->changePosition())
                                  .arg(e->textRemoved(), e->textInserted()));
      break;
    }
    default:
      break;
  }
}

// A screen reader's copy of the text follows undo and redo as it follows edits.
TEST(AccessibleTextBoxEvents, UndoAndRedoAreAnnounced) {
  // Qt sends the events only while a screen reader's bridge is on (xcb with
  // AT-SPI, QT_LINUX_ACCESSIBILITY_ALWAYS_ON); the bridge starts with the event loop.
  if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
    (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000);
  }
  if (!QAccessible::isActive()) GTEST_SKIP() << "no assistive technology listening";
  std::vector<QString> events;
  g_textEvents = &events;
  const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&RecordTextEvent);
  {
    LongTextEdit box;
    box.show();
    box.setPlainText(QStringLiteral("abc"));
    box.setSelection(3, 3);
    box.insertPlainText(QStringLiteral("de"));
    box.setSelection(0, 1);
    box.insertPlainText(QStringLiteral("X"));
    events.clear();
    box.undo();
    box.undo();
    box.redo();
    box.undo();
    box.undo();
    box.redo();
  }
  QAccessible::installUpdateHandler(previous);
  g_textEvents = nullptr;
  const std::vector<QString> expected = {
      QStringLiteral("update 0 X>a"), QStringLiteral("remove 3 de"),
      QStringLiteral("insert 3 de"),  QStringLiteral("remove 3 de"),
      QStringLiteral("remove 0 abc"), QStringLiteral("insert 0 abc")};
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace torvane::ui
