#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "print/page_layout.h"
#include "tests/support/recording_printer.h"

namespace torvane::testing {
namespace {

using Kind = PrinterOperation::Kind;

const std::u16string kPrefix = u"        ";
const std::vector<std::u16string> kExpectedHeaders{
    u"  Page (1)   ", u"  Page (2)", u"  Page (3)  ", u"  Page (4)  ", u"  Page (5)  ",
    u" Page (6)",     u" Page (7)",  u"Page (8)",     u"Page (9)",
};

// A text whose every character differs from its neighbours, so a chunk taken
// from the wrong place shows.
std::u16string SampleText(std::size_t length) {
  std::u16string text(length, u' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(u'!' + i % 94);
  return text;
}

std::vector<PrinterOperation> Print(std::u16string_view text,
                                    std::u16string_view faceName = u"Courier New",
                                    std::int16_t pointSize = 10) {
  std::vector<PrinterOperation> job;
  RecordingPrinter printer(job);
  LayOutPages(text, faceName, pointSize, printer);
  return job;
}

// The lines of one numbered page, in order: its header, the empty lines, the
// text lines.
using PrintedPage = std::vector<PrinterOperation>;

// Splits a job at its new pages, after checking the frame every job has: the
// font first, the end of the document last and only there.
std::vector<PrintedPage> PagesOf(const std::vector<PrinterOperation>& job) {
  std::vector<PrintedPage> pages;
  if (job.size() < 3 || job[0].kind != Kind::FaceName || job[1].kind != Kind::FontSize ||
      job.back().kind != Kind::EndDocument) {
    ADD_FAILURE() << "a job is the font, its pages and the end of the document";
    return pages;
  }
  pages.emplace_back();
  for (std::size_t i = 2; i + 1 < job.size(); ++i) {
    switch (job[i].kind) {
      case Kind::NewPage:
        pages.emplace_back();
        break;
      case Kind::Line:
      case Kind::LinePair:
        pages.back().push_back(job[i]);
        break;
      default:
        ADD_FAILURE() << "operation " << i << " inside the pages: " << job[i];
    }
  }
  return pages;
}

constexpr std::size_t kLinesBeforeText = 5;  // the header and 4 empty lines

std::vector<PrinterOperation> TextLinesOf(const PrintedPage& page) {
  if (page.size() < kLinesBeforeText) return {};
  return {page.begin() + kLinesBeforeText, page.end()};
}

struct LengthCase {
  std::size_t length;
  std::size_t pages;
  std::size_t textLinesOnLastPage;
  std::size_t lastLineLength;  // the chunk on the last page's last text line

  friend std::ostream& operator<<(std::ostream& out, const LengthCase& c) {
    return out << c.length << " characters";
  }
};

std::vector<LengthCase> LengthCases() {
  std::vector<LengthCase> cases{
      {0, 1, 60, 0},
      {88, 1, 60, 0},
  };
  // k = 1 gives 5279, one page whose last line holds 87 characters, and 5280,
  // two pages; k = 8 gives 42239, eight pages, and 42240, nine.
  for (std::size_t k = 1; k <= 8; ++k) {
    cases.push_back({5280 * k - 1, k, 60, 87});
    // The page after a full one is started even though no text is left for it;
    // page 9 then has no text line at all.
    cases.push_back({5280 * k, k + 1, k < 8 ? 60u : 0u, 0});
  }
  cases.push_back({42241, 9, 1, 1});
  cases.push_back({100000, 9, 657, 32});
  return cases;
}

class LayoutByLength : public ::testing::TestWithParam<LengthCase> {
 protected:
  LayoutByLength() : text(SampleText(GetParam().length)), pages(PagesOf(Print(text))) {}

  const std::u16string text;
  const std::vector<PrintedPage> pages;
};

TEST_P(LayoutByLength, PageCountAndTheLastPagesLines) {
  const LengthCase& c = GetParam();
  ASSERT_EQ(pages.size(), c.pages);
  for (std::size_t page = 0; page + 1 < pages.size(); ++page) {
    EXPECT_EQ(TextLinesOf(pages[page]).size(), 60u) << "page " << page + 1;
  }
  const std::vector<PrinterOperation> lastLines = TextLinesOf(pages.back());
  ASSERT_EQ(lastLines.size(), c.textLinesOnLastPage);
  if (!lastLines.empty()) {
    EXPECT_EQ(lastLines.back().second.size(), c.lastLineLength);
  }
}

TEST_P(LayoutByLength, EveryPageStartsWithItsHeaderAndFourEmptyLines) {
  ASSERT_LE(pages.size(), kExpectedHeaders.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    ASSERT_GE(pages[page].size(), kLinesBeforeText) << "page " << page + 1;
    EXPECT_EQ(pages[page][0], (PrinterOperation{Kind::Line, kExpectedHeaders[page], {}}));
    for (std::size_t line = 1; line < kLinesBeforeText; ++line) {
      EXPECT_EQ(pages[page][line], (PrinterOperation{Kind::Line, u"", {}}))
          << "page " << page + 1 << ", line " << line + 1;
    }
  }
}

TEST_P(LayoutByLength, TextLinesAreThePrefixAndTheNext88Characters) {
  std::u16string printed;
  for (const PrintedPage& page : pages) {
    for (const PrinterOperation& line : TextLinesOf(page)) {
      ASSERT_EQ(line.kind, Kind::LinePair);
      EXPECT_EQ(line.first, kPrefix);
      // Every chunk is full until the text runs out, then shorter, then empty.
      const std::size_t left = text.size() - printed.size();
      ASSERT_EQ(line.second.size(), std::min<std::size_t>(88, left));
      printed += line.second;
    }
  }
  EXPECT_EQ(printed, text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LayoutByLength, ::testing::ValuesIn(LengthCases()),
                         [](const auto& info) { return std::to_string(info.param.length); });

TEST(PageLayout, LineBreaksAreTwoCharactersInsideTheChunksWhereverTheCutFalls) {
  // A break split by the first cut, then one whole inside the second line.
  std::u16string text = SampleText(200);
  text[87] = u'\r';
  text[88] = u'\n';
  text[100] = u'\r';
  text[101] = u'\n';
  const std::vector<PrinterOperation> lines = TextLinesOf(PagesOf(Print(text)).at(0));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].second, text.substr(0, 88));
  EXPECT_EQ(lines[0].second.back(), u'\r');
  EXPECT_EQ(lines[1].second, text.substr(88, 88));
  EXPECT_EQ(lines[1].second.front(), u'\n');
  EXPECT_EQ(lines[2].second, text.substr(176));
}

TEST(PageLayout, FontIsTheFaceNameAndThePointSizeAsGiven) {
  // The size goes to the printer unchanged, 0 and negative sizes included.
  for (const std::int16_t size : {std::int16_t{0}, std::int16_t{-4}, std::int16_t{12},
                                  std::int16_t{32767}, std::int16_t{-32768}}) {
    const std::vector<PrinterOperation> job = Print(u"abc", u"Lucida Console", size);
    ASSERT_GE(job.size(), 2u);
    EXPECT_EQ(job[0], (PrinterOperation{Kind::FaceName, u"Lucida Console", {}}));
    EXPECT_EQ(job[1], (PrinterOperation{Kind::FontSize, {}, {}, static_cast<float>(size)}));
  }
}

}  // namespace
}  // namespace torvane::testing
