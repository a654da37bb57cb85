#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "print/print_command.h"
#include "tests/support/fake_view.h"
#include "tests/support/printed_pdf.h"
#include "ui/common/text_conversion.h"
#include "ui/platform/qt_printer.h"

namespace torvane::testing {
namespace {

// Print with no default printer: the user says yes and the dialog answers with a
// path in a folder of the test's own.
class PrintToPdf : public ::testing::Test {
 protected:
  PrintToPdf()
      : pdfPath(folder.filePath(QStringLiteral("pages.pdf"))),
        printers(
            nullptr, [] { return QPrinterInfo(); },
            [this](QWidget*) {
              ++pathQuestions;
              return pdfPath;
            }) {
    view.answerYes = true;
    view.boxFont.faceName = u"DejaVu Sans Mono";
  }

  QTemporaryDir folder;
  QString pdfPath;
  int pathQuestions = 0;
  ui::QtPrinter printers;
  FakeView view;
  WorkspaceState state;
};

struct PdfCase {
  const char* name;
  std::size_t length;
  std::int16_t pointSize;

  friend std::ostream& operator<<(std::ostream& out, const PdfCase& c) { return out << c.name; }
};

class PrintToPdfByCase : public PrintToPdf, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(PrintToPdfByCase, SavesTheSamePagesWithEveryCharacterOnPaper) {
  const PdfCase& c = GetParam();
  view.boxText = PrintableText(c.length);
  state.currentDocument.pointSize = c.pointSize;
  PrintText(state, view, printers);

  EXPECT_TRUE(view.errors.empty());
  EXPECT_EQ(pathQuestions, 1);
  ASSERT_TRUE(QFileInfo::exists(pdfPath));
  const std::vector<PdfSheet> sheets = ReadPdfSheets(pdfPath);
  EXPECT_TRUE(PrintedPagesMatch(sheets, view.boxText, kNumberedPages));
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintToPdfByCase,
                         ::testing::Values(
                             // Page 9 holds 657 lines and goes on over further sheets.
                             PdfCase{"LongLastPageAtTheDefaultSize", 100000, 0},
                             // At 72 points a line is far wider than the sheet: the job is shrunk.
                             PdfCase{"LargeSize", 50000, 72}, PdfCase{"NegativeSize", 43000, -12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintToPdf, LineBreaksInsideAChunkDrawNothing) {
  std::u16string text = PrintableText(50000);
  // A break split by the cut after the first line, and one inside the second.
  text.replace(87, 2, u"\r\n");
  text.replace(100, 2, u"\r\n");
  view.boxText = text;
  PrintText(state, view, printers);
  EXPECT_TRUE(view.errors.empty());
  EXPECT_TRUE(PrintedPagesMatch(ReadPdfSheets(pdfPath), text, kNumberedPages));
}

TEST_F(PrintToPdf, AFileThatCannotBeWrittenIsReported) {
  pdfPath = folder.filePath(QStringLiteral("no such folder/pages.pdf"));
  view.boxText = u"some text";
  PrintText(state, view, printers);
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0].first, u"Print");
  EXPECT_NE(view.errors[0].second.find(ui::ToU16(pdfPath)), std::u16string::npos)
      << "the message names the file";
  EXPECT_FALSE(QFileInfo::exists(pdfPath));
}

TEST_F(PrintToPdf, NothingIsWrittenWhenTheUserDeclines) {
  view.answerYes = false;
  view.boxText = u"some text";
  PrintText(state, view, printers);
  EXPECT_EQ(pathQuestions, 0);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  EXPECT_TRUE(view.errors.empty());
}

}  // namespace
}  // namespace torvane::testing
