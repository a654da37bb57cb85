#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "ui/textbox/char_scan.h"
#include "ui/textbox/edit_history.h"
#include "ui/textbox/text_segments.h"
#include "ui/textbox/text_store.h"

namespace torvane::ui {
namespace {

// Where two texts first differ, instead of printing megabytes.
::testing::AssertionResult Same(const std::u16string& actual, const std::u16string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                       << ", first difference at " << at;
}

std::u16string Letters(std::size_t count, unsigned seed, bool withBreaks) {
  std::mt19937 random(seed);
  std::u16string text;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned pick = random() % 40;
    text.push_back(pick == 0 && withBreaks ? u'\n' : pick < 7 ? u' ' : char16_t(u'a' + pick % 26));
  }
  return text;
}

std::size_t OracleLineStart(const std::u16string& text, std::size_t pos) {
  const std::size_t found = pos == 0 ? std::u16string::npos : text.rfind(u'\n', pos - 1);
  return found == std::u16string::npos ? 0 : found + 1;
}

std::size_t OracleLineEnd(const std::u16string& text, std::size_t pos) {
  return std::min(text.find(u'\n', pos), text.size());
}

// Random edits of every size, small ones inside a chunk and large ones across
// many, checked after each against a plain string doing the same.
TEST(TextStore, EveryEditGivesTheSameTextAsAPlainString) {
  struct Case {
    const char* name;
    std::size_t startSize;
    std::size_t largestEdit;
  };
  for (const Case& c : {Case{"typing into a short text", 10, 3},
                        Case{"edits inside and across chunks", 200'000, 70'000},
                        Case{"whole chunks removed and inserted", 1'000'000, 400'000}}) {
    std::mt19937 random(7);
    std::u16string oracle = Letters(c.startSize, 1, true);
    TextStore store;
    store.append(oracle);
    for (int step = 0; step < 60; ++step) {
      const std::size_t pos = random() % (oracle.size() + 1);
      const std::size_t count =
          std::min<std::size_t>(random() % c.largestEdit, oracle.size() - pos);
      const std::u16string inserted = Letters(random() % c.largestEdit, step, true);
      oracle.replace(pos, count, inserted);
      store.replace(pos, count, inserted);
      ASSERT_EQ(store.size(), oracle.size()) << c.name << " step " << step;
      ASSERT_TRUE(Same(store.all(), oracle)) << c.name << " step " << step;
      ASSERT_EQ(store.lineBreakCount(), CountOf(oracle, u'\n')) << c.name;
      const std::size_t probe = random() % (oracle.size() + 1);
      EXPECT_EQ(store.lineStart(probe), OracleLineStart(oracle, probe)) << c.name;
      EXPECT_EQ(store.lineEnd(probe), OracleLineEnd(oracle, probe)) << c.name;
      const std::size_t length = random() % 5000;
      EXPECT_TRUE(Same(store.mid(probe, length), oracle.substr(probe, length))) << c.name;
    }
  }
}

TEST(TextStore, JoinedWritesEachLineBreakAsAsked) {
  for (const std::u16string& text :
       {std::u16string(), std::u16string(u"\n"), Letters(150'000, 3, true),
        Letters(150'000, 4, false) + u"\n"}) {
    TextStore store;
    store.append(text);
    std::u16string expected;
    for (const char16_t c : text)
      expected += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
    EXPECT_TRUE(Same(store.joined(u"\r\n"), expected));
  }
}

// Segments tile each line: they adjoin, hold every position once, stay short,
// and are the same whichever position inside them asks.
TEST(TextSegments, TileEveryLineWithShortSegments) {
  struct Case {
    const char* name;
    std::u16string text;
  };
  const std::u16string noSpaces(3 * kSegmentLength + 17, u'x');
  for (const Case& c : {Case{"empty", u""}, Case{"short lines", u"ab\n\ncd\n"},
                        Case{"one long line", Letters(5 * kSegmentLength + 99, 5, false)},
                        Case{"long lines and breaks", Letters(9 * kSegmentLength, 6, true)},
                        Case{"a long line without spaces", noSpaces + u"\n" + noSpaces}}) {
    TextStore store;
    store.append(c.text);
    std::size_t pos = 0;
    while (true) {
      const TextSegment segment = SegmentAt(store, pos);
      ASSERT_EQ(segment.start, pos) << c.name;
      ASSERT_LE(segment.end - segment.start, kSegmentLength + kSegmentSlack) << c.name;
      EXPECT_EQ(segment.endsLine, segment.end < store.size() && store.at(segment.end) == u'\n')
          << c.name;
      for (const std::size_t inside : {segment.start, (segment.start + segment.end) / 2}) {
        EXPECT_EQ(SegmentAt(store, inside), segment) << c.name << " at " << inside;
      }
      if (segment.end == store.size()) break;
      if (segment.endsLine) {
        EXPECT_EQ(SegmentAt(store, segment.end), segment) << "a line's end stays with it";
        pos = segment.end + 1;
      } else {
        EXPECT_GE(segment.end - segment.start, kSegmentLength - kSegmentSlack) << c.name;
        pos = segment.end;
      }
    }
  }
}

// Undo and redo walk back and forth through typing, edits and whole-text
// replacements, giving each earlier text exactly.
TEST(EditHistory, UndoAndRedoGiveEachEarlierTextExactly) {
  TextStore text;
  EditHistory history;
  std::vector<std::u16string> seen{text.all()};
  bool lastTyped = false;
  const auto apply = [&](TextEdit edit) {
    if (edit.otherWholeText) {
      std::swap(text, *edit.otherWholeText);
    } else {
      const std::u16string inserted =
          std::exchange(edit.absent, text.mid(edit.pos, edit.presentLength));
      text.replace(edit.pos, edit.presentLength, inserted);
      edit.presentLength = inserted.size();
    }
    const bool joins = edit.typed && lastTyped;
    lastTyped = edit.typed;
    history.record(std::move(edit));
    if (joins) seen.pop_back();  // typed characters are one edit
    seen.push_back(text.all());
  };
  TextStore whole;
  whole.append(Letters(300'000, 9, true));
  apply({0, {}, 0, std::move(whole), false});
  for (const char16_t typed : std::u16string(u"abc")) {
    // Before the swap, absent holds what goes in and presentLength what comes out.
    apply({5 + static_cast<std::size_t>(typed - u'a'), std::u16string(1, typed), 0, {}, true});
  }
  apply({100, u"replaced", 50'000, {}, false});
  TextStore other;
  other.append(u"a command's result");
  apply({0, {}, 0, std::move(other), false});

  ASSERT_EQ(history.undoCount(), seen.size() - 1);
  for (std::size_t back = seen.size() - 1; back-- > 0;) {
    history.undo(text);
    ASSERT_TRUE(Same(text.all(), seen[back])) << "undo to " << back;
  }
  EXPECT_FALSE(history.canUndo());
  for (std::size_t forward = 1; forward < seen.size(); ++forward) {
    history.redo(text);
    ASSERT_TRUE(Same(text.all(), seen[forward])) << "redo to " << forward;
  }
  EXPECT_FALSE(history.canRedo());
}

TEST(EditHistory, ForgetsTheOldestEditsPastItsBudgetButNeverTheNewest) {
  EditHistory history(1000);
  TextStore text;
  for (int i = 0; i < 5; ++i) {
    TextStore next;
    next.append(std::u16string(600, char16_t(u'a' + i)));
    TextEdit edit;
    edit.otherWholeText = std::move(next);
    std::swap(text, *edit.otherWholeText);
    history.record(std::move(edit));
    EXPECT_LE(history.heldCharacters(), 1200u);
  }
  EXPECT_EQ(history.undoCount(), 1u);
  history.undo(text);
  EXPECT_EQ(text.all(), std::u16string(600, u'd'));
}

}  // namespace
}  // namespace torvane::ui
