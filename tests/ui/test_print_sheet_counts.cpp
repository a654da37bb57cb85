#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "print/page_layout.h"
#include "tests/support/printed_pdf.h"
#include "ui/common/text_conversion.h"
#include "ui/platform/qt_print_job.h"

namespace torvane::testing {
namespace {

// The sheets a job takes, at every size and on both common papers: each numbered
// page is one sheet, only page 9 goes on over further sheets, and no sheet is
// blank.
struct SheetCountCase {
  const char* paperName;
  QPageSize::PageSizeId paper;
  std::int16_t pointSize;
  const char* textName;
  std::size_t length;
  int numberedPages;
};

std::ostream& operator<<(std::ostream& out, const SheetCountCase& c) {
  return out << c.textName << " at " << c.pointSize << " points on " << c.paperName;
}

// The printed lines of a sheet: words that share their top are one line.
std::size_t LinesOn(const PdfSheet& sheet) {
  std::set<long> rows;
  for (const PdfWord& word : sheet.words) rows.insert(std::lround(word.box.top() * 10));
  return rows.size();
}

bool StartsWithHeader(const PdfSheet& sheet, int page) {
  return sheet.words.size() >= 2 && sheet.words[0].text == QStringLiteral("Page") &&
         sheet.words[1].text == QStringLiteral("(%1)").arg(page);
}

class PrintedSheets : public ::testing::TestWithParam<SheetCountCase> {};

TEST_P(PrintedSheets, EachNumberedPageIsOneSheetAndOnlyPage9GoesOn) {
  const SheetCountCase& c = GetParam();
  QTemporaryDir folder;
  const QString pdfPath = folder.filePath(QStringLiteral("pages.pdf"));
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(pdfPath);
  printer->setPageSize(QPageSize(c.paper));
  ui::QtPrintJob job(std::move(printer));
  LayOutPages(PrintableText(c.length), u"DejaVu Sans Mono", c.pointSize, job);

  const std::vector<PdfSheet> sheets = ReadPdfSheets(pdfPath);
  RecordProperty("sheets", static_cast<int>(sheets.size()));
  ASSERT_GE(sheets.size(), static_cast<std::size_t>(c.numberedPages));
  for (std::size_t s = 0; s < sheets.size(); ++s) {
    EXPECT_FALSE(sheets[s].words.empty()) << "sheet " << s + 1 << " is blank";
  }
  for (int page = 1; page <= c.numberedPages; ++page) {
    EXPECT_TRUE(StartsWithHeader(sheets[page - 1], page)) << "sheet " << page;
  }
  if (c.numberedPages < 9) {
    EXPECT_EQ(sheets.size(), static_cast<std::size_t>(c.numberedPages));
    return;
  }
  // Page 9's sheets: every one but the last full, each holding at least a full
  // numbered page, so no fewer sheets could hold them.
  // The 4 empty lines after the header draw no words.
  const std::size_t fullSheet = LinesOn(sheets[8]) + 4;
  EXPECT_GE(fullSheet, static_cast<std::size_t>(kLinesPerNumberedPage));
  for (std::size_t s = 9; s < sheets.size(); ++s) {
    EXPECT_FALSE(StartsWithHeader(sheets[s], 10)) << "sheet " << s + 1;
    if (s + 1 < sheets.size()) {
      EXPECT_EQ(LinesOn(sheets[s]), fullSheet) << "sheet " << s + 1;
    }
  }
}

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
};
struct Text {
  const char* name;
  std::size_t length;
  int numberedPages;
};

std::vector<SheetCountCase> AllCases() {
  const Paper papers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
  const std::int16_t sizes[] = {8, 10, 14, 24, 72};
  const Text texts[] = {
      {"ShortText", 100, 1},
      // Exactly one full page: the layout then starts page 2, which is empty.
      {"OneFullPage", 5280, 2},
      {"TwoPages", 8000, 2},
      // Page 9 with 662 lines: its header, 4 empty lines and 657 text lines.
      {"LongPage9", 100000, 9},
  };
  std::vector<SheetCountCase> cases;
  for (const Paper& paper : papers) {
    for (const std::int16_t size : sizes) {
      for (const Text& text : texts) {
        cases.push_back({paper.name, paper.id, size, text.name, text.length, text.numberedPages});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PapersSizesAndTexts, PrintedSheets, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                           const SheetCountCase& c = info.param;
                           return std::string(c.textName) + "_" + std::to_string(c.pointSize) +
                                  "pt_" + c.paperName;
                         });

}  // namespace
}  // namespace torvane::testing
