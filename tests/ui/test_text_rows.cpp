// The text box's rows without the box: a store, a font, a width and a height.
#include <gtest/gtest.h>

#include <QFont>
#include <QTextLayout>
#include <QTextOption>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/prose.h"
#include "ui/textbox/text_rows.h"
#include "ui/textbox/text_segments.h"
#include "ui/textbox/text_store.h"

namespace torvane::ui {
namespace {

using Row = TextRows::Row;
using Span = std::pair<std::size_t, std::size_t>;

constexpr qreal kWidth = 200;
constexpr int kHeight = 10 * 17;

QFont Font(int points = 10) {
  return QFont(QStringLiteral("DejaVu Sans"), points);
}

// A store and its rows, laid out as the box lays them.
struct Laid {
  explicit Laid(const std::u16string& characters, qreal width = kWidth, const QFont& font = Font(),
                int height = kHeight) {
    text.append(characters);
    rows.setFont(font);
    rows.setWidth(width);
    rows.setViewHeight(height);
  }

  // Every row from the first, by nextRow.
  std::vector<Row> walk() const {
    std::vector<Row> all;
    for (std::optional<Row> row = rows.rowAt(0); row; row = rows.nextRow(*row)) {
      all.push_back(*row);
      if (all.size() > text.size() + 1) break;  // a loop, reported below
    }
    return all;
  }
  std::vector<Span> spans() const {
    std::vector<Span> out;
    for (const Row& row : walk()) out.emplace_back(row.start, row.end);
    return out;
  }

  TextStore text;
  TextRows rows{text};
};

struct Text {
  const char* name;
  std::u16string characters;
};

const std::vector<Text>& Texts() {
  static const std::vector<Text> texts{
      {"empty", u""},
      {"short and empty lines", u"ab\n\n" + testing::Prose(300) + u"\ncd\n"},
      {"one line over several segments", testing::Prose(3 * kSegmentLength + 500)},
      {"long lines between line breaks", testing::Prose(kSegmentLength + 10) + u"\n" +
                                             testing::Prose(2 * kSegmentLength) + u"\n\n" +
                                             testing::Prose(90)},
      {"a line without spaces", std::u16string(2 * kSegmentLength + 33, u'x') + u"\nend"},
  };
  return texts;
}

// The rows tile the text in order: each starts where the one before ended (past
// the line break at a line's end), nextRow and previousRow walk the same rows
// both ways, and every position's row is the walk's row that holds it. A
// position at a wrap belongs to the row after it, and no x on the row before
// reaches it.
TEST(TextRows, TileTheTextInOrderAndFindTheRowOfEveryPosition) {
  for (const Text& t : Texts()) {
    const Laid laid(t.characters);
    const std::vector<Row> rows = laid.walk();
    ASSERT_FALSE(rows.empty()) << t.name;
    ASSERT_LE(rows.size(), t.characters.size() + 1) << t.name << ": the rows never end";
    EXPECT_EQ(rows.front().start, 0u) << t.name;
    EXPECT_EQ(rows.back().end, t.characters.size()) << t.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      const bool wraps = laid.rows.endsAtWrap(row);
      if (i + 1 < rows.size()) {
        const bool lineEnds = t.characters[row.end] == u'\n';
        EXPECT_EQ(wraps, !lineEnds) << t.name << " row " << i;
        EXPECT_EQ(rows[i + 1].start, row.end + (lineEnds ? 1 : 0)) << t.name << " row " << i;
        const std::optional<Row> back = laid.rows.previousRow(rows[i + 1]);
        ASSERT_TRUE(back) << t.name;
        EXPECT_EQ(Span(back->start, back->end), Span(row.start, row.end)) << t.name << " row " << i;
      }
      if (wraps) {
        EXPECT_EQ(laid.rows.rowAt(row.end).start, row.end) << t.name << " at a wrap";
        EXPECT_FALSE(laid.rows.holds(row, row.end)) << t.name;
        EXPECT_LT(laid.rows.positionInRow(row, 10 * kWidth), row.end) << t.name;
      } else {
        EXPECT_EQ(laid.rows.rowAt(row.end).start, row.start) << t.name << " at a line's end";
        EXPECT_EQ(laid.rows.positionInRow(row, 10 * kWidth), row.end) << t.name;
      }
      EXPECT_EQ(laid.rows.positionInRow(row, -kWidth), row.start) << t.name;
      const std::size_t step = std::max<std::size_t>(1, (row.end - row.start) / 3);
      for (std::size_t pos = row.start; pos < row.end; pos += step) {
        const Row found = laid.rows.rowAt(pos);
        EXPECT_EQ(Span(found.start, found.end), Span(row.start, row.end))
            << t.name << " at " << pos;
        EXPECT_TRUE(laid.rows.holds(row, pos)) << t.name << " at " << pos;
      }
    }
    EXPECT_FALSE(laid.rows.previousRow(rows.front())) << t.name;
  }
}

// Inside a segment the rows are the lines Qt's own layout makes of the line.
TEST(TextRows, WrapALineAsQtLaysItOut) {
  const std::u16string line = testing::Prose(1500);
  const Laid laid(line);
  QTextLayout layout(QString::fromStdU16String(line), Font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  std::vector<Span> expected;
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLineWidth(kWidth);
    const auto start = static_cast<std::size_t>(row.textStart());
    expected.emplace_back(start, start + static_cast<std::size_t>(row.textLength()));
  }
  layout.endLayout();
  ASSERT_GT(expected.size(), 20u);
  EXPECT_EQ(laid.spans(), expected);
}

// Scrolling by rows visits each row in turn, stops where the last row is at the
// bottom of the view, and goes back to the start; scrolling to a position or
// to show one moves the least the view needs.
TEST(TextRows, ScrollByRowsToTheEndAndBack) {
  Laid shortText(u"one\ntwo");
  shortText.rows.scrollRows(5);
  EXPECT_EQ(shortText.rows.top(), 0u) << "a text shorter than the view does not scroll";

  for (const Text& t : Texts()) {
    Laid laid(t.characters);
    const std::vector<Row> rows = laid.walk();
    const int shown = laid.rows.visibleRows();
    ASSERT_EQ(shown, kHeight / laid.rows.rowHeight()) << t.name;
    const std::size_t last =
        rows.size() > static_cast<std::size_t>(shown) ? rows.size() - shown : 0;
    EXPECT_EQ(laid.rows.lastTop(), rows[last].start) << t.name;

    for (std::size_t i = 1; i <= last; ++i) {
      laid.rows.scrollRows(1);
      ASSERT_EQ(laid.rows.top(), rows[i].start) << t.name << " row " << i;
    }
    laid.rows.scrollRows(3);
    EXPECT_EQ(laid.rows.top(), rows[last].start) << t.name << ": past the end";
    laid.rows.scrollRows(-static_cast<long>(rows.size()) - 5);
    EXPECT_EQ(laid.rows.top(), 0u) << t.name << ": back past the start";
    laid.rows.scrollRows(static_cast<long>(last));
    EXPECT_EQ(laid.rows.top(), rows[last].start) << t.name << ": all at once";

    // Shown from above and from below: the row goes to the top or to the bottom.
    const std::size_t middle = rows.size() / 2;
    const std::size_t inMiddle = (rows[middle].start + rows[middle].end) / 2;
    laid.rows.scrollTo(0);
    laid.rows.scrollToShow(inMiddle);
    const std::size_t below = middle >= static_cast<std::size_t>(shown) ? middle - shown + 1 : 0;
    EXPECT_EQ(laid.rows.top(), rows[below].start) << t.name << ": shown from above";
    laid.rows.scrollToShow(rows[below].start);
    EXPECT_EQ(laid.rows.top(), rows[below].start) << t.name << ": a shown row stays";
    laid.rows.scrollRows(static_cast<long>(rows.size()));
    laid.rows.scrollToShow(inMiddle);
    EXPECT_EQ(laid.rows.top(), std::min(rows[middle].start, rows[last].start))
        << t.name << ": shown from below";
    laid.rows.scrollTo(inMiddle);
    EXPECT_EQ(laid.rows.top(), std::min(rows[middle].start, rows[last].start)) << t.name;
    laid.rows.scrollTo(t.characters.size());
    EXPECT_EQ(laid.rows.top(), rows[last].start) << t.name;
  }
}

// A new width, font or view height lays the rows out anew, as a fresh set of
// rows with the new setting has them, and the top stays on the row holding the
// character it was on; an edit before the top keeps the top on its text.
TEST(TextRows, ChangesLayTheRowsOutAnewAndKeepTheTopOnItsText) {
  const std::u16string text = testing::Prose(kSegmentLength + 700) + u"\n" + testing::Prose(5000);
  const std::u16string inserted = testing::Prose(333);
  struct Change {
    const char* name;
    void (*apply)(Laid&);
    Laid fresh;
    bool rewraps;
  };
  Change changes[] = {
      {"wider", [](Laid& l) { l.rows.setWidth(2 * kWidth); }, Laid(text, 2 * kWidth), true},
      {"larger font", [](Laid& l) { l.rows.setFont(Font(14)); }, Laid(text, kWidth, Font(14)),
       true},
      {"taller view", [](Laid& l) { l.rows.setViewHeight(3 * kHeight); },
       Laid(text, kWidth, Font(), 3 * kHeight), false},
  };
  for (Change& change : changes) {
    Laid laid(text);
    const std::vector<Span> before = laid.spans();
    const std::size_t lastTopBefore = laid.rows.lastTop();
    laid.rows.scrollTo(text.size() / 2);
    const std::size_t topCharacter = laid.rows.top() + 5;
    change.apply(laid);
    EXPECT_EQ(laid.spans(), change.fresh.spans()) << change.name;
    EXPECT_EQ(laid.rows.lastTop(), change.fresh.rows.lastTop()) << change.name;
    EXPECT_EQ(laid.rows.top(), change.fresh.rows.rowAt(topCharacter).start) << change.name;
    // Otherwise the case shows nothing.
    EXPECT_NE(laid.rows.lastTop(), lastTopBefore) << change.name;
    if (change.rewraps) {
      EXPECT_NE(laid.spans(), before) << change.name;
    }
  }

  // An edit above the top, told to the rows and followed by invalidate().
  Laid laid(text);
  laid.rows.scrollTo(text.size() / 2);
  const std::size_t top = laid.rows.top();
  laid.text.replace(100, 20, inserted);
  laid.rows.followEdit(100, 20, inserted.size());
  laid.rows.invalidate();
  const Laid fresh(laid.text.all());
  EXPECT_EQ(laid.spans(), fresh.spans());
  EXPECT_EQ(laid.rows.top(), top - 20 + inserted.size());
  EXPECT_EQ(laid.rows.lastTop(), fresh.rows.lastTop());
  // One around the top: the top goes to the row where the edit starts.
  const std::size_t around = laid.rows.top() - 50;
  laid.text.replace(around, 100, u"x");
  laid.rows.followEdit(around, 100, 1);
  laid.rows.invalidate();
  EXPECT_EQ(laid.rows.top(), Laid(laid.text.all()).rows.rowAt(around).start);
}

}  // namespace
}  // namespace torvane::ui
