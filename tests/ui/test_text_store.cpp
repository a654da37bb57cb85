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

constexpr std::size_t kChunk = TextStore::kChunkSize;

// Every chunk holds between half and twice the chunk size, unless it is the only
// one (a short text), and none is empty.
::testing::AssertionResult Balanced(const TextStore& store) {
  const std::vector<std::size_t> sizes = store.chunkSizes();
  std::size_t total = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const bool alone = sizes.size() == 1;
    if (sizes[i] == 0 || sizes[i] > 2 * kChunk || (!alone && sizes[i] < kChunk / 2)) {
      return ::testing::AssertionFailure()
             << "chunk " << i << " of " << sizes.size() << " holds " << sizes[i];
    }
    total += sizes[i];
  }
  if (total != store.size()) return ::testing::AssertionFailure() << "chunks hold " << total;
  return ::testing::AssertionSuccess();
}

// Random edits of every size, small ones inside a chunk and large ones across
// many, and runs of typing and of deleting that grow one chunk past twice the
// chunk size and shrink others below half, checked after each against a plain
// string doing the same, with every chunk kept within its bounds.
TEST(TextStore, EveryEditGivesTheSameTextAsAPlainString) {
  enum class Where { Anywhere, Typing, Deleting };
  struct Case {
    const char* name;
    std::size_t startSize;
    std::size_t largestInsert;
    std::size_t largestRemove;
    int steps;
    Where where;
  };
  for (const Case& c :
       {Case{"typing into a short text", 10, 3, 3, 60, Where::Anywhere},
        Case{"edits inside and across chunks", 200'000, 70'000, 70'000, 60, Where::Anywhere},
        Case{"whole chunks removed and inserted", 1'000'000, 400'000, 400'000, 60, Where::Anywhere},
        Case{"typing runs on one spot", 80'000, 256, 8, 300, Where::Typing},
        Case{"deleting runs back from the end", 80'000, 8, 256, 550, Where::Deleting},
        Case{"a text of one chunk grown and cut", 100, 3'000, 3'000, 300, Where::Anywhere}}) {
    std::mt19937 random(7);
    std::u16string oracle = Letters(c.startSize, 1, true);
    TextStore store;
    store.append(oracle);
    std::size_t spot = c.where == Where::Deleting ? oracle.size() : oracle.size() / 3;
    for (int step = 0; step < c.steps; ++step) {
      std::size_t pos = std::min(spot, oracle.size());
      if (c.where == Where::Anywhere) pos = random() % (oracle.size() + 1);
      std::size_t count = random() % c.largestRemove;
      if (c.where == Where::Deleting) {
        count = std::min(count, pos);
        pos -= count;  // as Backspace takes what is before the caret
      } else {
        count = std::min(count, oracle.size() - pos);
      }
      const std::u16string inserted = Letters(random() % c.largestInsert, step, true);
      oracle.replace(pos, count, inserted);
      store.replace(pos, count, inserted);
      spot = c.where == Where::Typing ? pos + inserted.size() : pos;
      ASSERT_EQ(store.size(), oracle.size()) << c.name << " step " << step;
      ASSERT_TRUE(Same(store.all(), oracle)) << c.name << " step " << step;
      ASSERT_TRUE(Balanced(store)) << c.name << " step " << step;
      ASSERT_EQ(store.lineBreakCount(), CountOf(oracle, u'\n')) << c.name;
      const std::size_t probe = random() % (oracle.size() + 1);
      EXPECT_EQ(store.lineStart(probe), OracleLineStart(oracle, probe)) << c.name;
      EXPECT_EQ(store.lineEnd(probe), OracleLineEnd(oracle, probe)) << c.name;
      const std::size_t length = random() % 5000;
      EXPECT_TRUE(Same(store.mid(probe, length), oracle.substr(probe, length))) << c.name;
      const std::size_t limit = std::min(oracle.size(), probe + random() % 100'000);
      for (const char16_t c16 : {u'\n', u'q', u' '}) {
        const std::size_t found = oracle.find(c16, probe);
        EXPECT_EQ(store.find(c16, probe, limit), std::min(found, limit))
            << c.name << " step " << step;
      }
    }
  }
}

// The balancing at its edges: a text is laid down in chunks of the chunk size; a
// chunk splits on the key that takes it past twice that and not before, and
// joins a neighbour on the key that takes it below half; a short text is one
// chunk however short, and none once it is empty.
TEST(TextStore, ChunksSplitPastTwiceTheChunkSizeAndJoinBelowHalf) {
  const auto count = [](const TextStore& store) { return store.chunkSizes().size(); };
  TextStore store;
  store.append(Letters(10 * kChunk + kChunk / 2, 2, true));
  std::vector<std::size_t> laidDown(10, kChunk);
  laidDown.push_back(kChunk / 2);
  EXPECT_EQ(store.chunkSizes(), laidDown);
  store.replace(3 * kChunk, 8 * kChunk, u"");  // three chunks left

  // Typing in the middle chunk until it splits: a paste takes it near the edge.
  const std::size_t at = kChunk + kChunk / 2;
  store.replace(at, 0, std::u16string(kChunk - 3, u'p'));
  for (std::size_t typed = 1; typed <= 4; ++typed) {
    store.replace(at, 0, u"k");
    ASSERT_EQ(count(store), typed <= 3 ? 3u : 4u) << "at " << 2 * kChunk - 3 + typed;
  }
  ASSERT_TRUE(Balanced(store));
  // Backspace in the first chunk until it joins the next.
  store.replace(kChunk / 2 + 3, kChunk / 2 - 3, u"");
  for (std::size_t deleted = 1; deleted <= 4; ++deleted) {
    store.replace(kChunk / 2 + 3 - deleted, 1, u"");
    ASSERT_EQ(count(store), deleted <= 3 ? 4u : 3u) << "at " << kChunk / 2 + 3 - deleted;
  }
  ASSERT_TRUE(Balanced(store));

  TextStore shortText;
  shortText.append(u"abc");
  shortText.replace(0, 2, u"");
  EXPECT_EQ(shortText.chunkSizes(), std::vector<std::size_t>{1});
  shortText.replace(0, 1, u"");
  EXPECT_TRUE(shortText.chunkSizes().empty());
  shortText.append(std::u16string(2 * kChunk + 1, u'x'));
  EXPECT_EQ(count(shortText), 2u) << "a text past twice the chunk size is never one chunk";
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
