#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/print_command.h"
#include "tests/support/fake_view.h"
#include "tests/support/recording_printer.h"

namespace torvane::testing {
namespace {

using Kind = PrinterOperation::Kind;

// Hands out recording printers: one for the default printer (unless there is
// none) and one for a PDF file.
class FakePrinterAccess : public PrinterAccess {
 public:
  bool hasDefaultPrinter = true;
  std::optional<std::u16string> pdfPathAnswer;  // empty: the user cancels the dialog
  std::optional<std::size_t> failAt;            // the operation at which a printer fails
  bool refuseToOpen = false;

  std::vector<PrinterOperation> defaultPrinterJob;
  std::vector<PrinterOperation> pdfJob;
  int pdfPathQuestions = 0;
  std::optional<std::u16string> openedPdfPath;

  std::unique_ptr<Printer> openDefaultPrinter() override {
    if (!hasDefaultPrinter) return nullptr;
    if (refuseToOpen) throw PrinterFailure(u"The printer is offline.");
    return std::make_unique<RecordingPrinter>(defaultPrinterJob, failAt);
  }
  std::optional<std::u16string> askPdfPath() override {
    ++pdfPathQuestions;
    return pdfPathAnswer;
  }
  std::unique_ptr<Printer> openPdfFile(std::u16string_view path) override {
    openedPdfPath = path;
    if (refuseToOpen) throw PrinterFailure(u"The file cannot be written.");
    return std::make_unique<RecordingPrinter>(pdfJob, failAt);
  }
};

class QuestionRecordingView : public FakeView {
 public:
  std::vector<std::u16string> questions;
  bool askYesNo(std::u16string_view title, std::u16string_view question) override {
    questions.emplace_back(question);
    return FakeView::askYesNo(title, question);
  }
};

class PrintCommand : public ::testing::Test {
 protected:
  PrintCommand() {
    view.boxText = std::u16string(5280, u'x');
    view.boxFont = {u"Arial", 9.75, true, false};
    state.currentDocument.pointSize = 14;
  }

  void print() { PrintText(state, view, printers); }

  // Printing writes no label and puts nothing in the box.
  void expectWindowUntouched() const {
    EXPECT_EQ(view.labels, (std::map<ValueLabel, std::u16string>{{ValueLabel::lblCNUM, u"0"}}));
    EXPECT_TRUE(view.setTextCalls.empty());
    EXPECT_EQ(view.busyCalls, 0);
  }

  WorkspaceState state;
  QuestionRecordingView view;
  FakePrinterAccess printers;
};

TEST_F(PrintCommand, PrintsTheBoxTextInTheBoxFaceNameAndTheDocumentSize) {
  state.sourceText = u"captured";
  state.currentDocument = {u"document", u"Times New Roman", 14};
  view.boxText = u"shown";
  print();
  const std::vector<PrinterOperation>& job = printers.defaultPrinterJob;
  ASSERT_EQ(job.size(), 2u + 65u + 1u);
  EXPECT_EQ(job[0], (PrinterOperation{Kind::FaceName, u"Arial", {}}));
  EXPECT_EQ(job[1], (PrinterOperation{Kind::FontSize, {}, {}, 14.0f}));
  EXPECT_EQ(job[7], (PrinterOperation{Kind::LinePair, u"        ", u"shown"}));
  EXPECT_EQ(job.back().kind, Kind::EndDocument);
  EXPECT_TRUE(view.questions.empty());
  EXPECT_TRUE(view.errors.empty());
  expectWindowUntouched();
}

struct FallbackCase {
  const char* name;
  bool answerYes;
  std::optional<std::u16string> pdfPath;
  int expectedPathQuestions;
  bool expectPdf;

  friend std::ostream& operator<<(std::ostream& out, const FallbackCase& c) {
    return out << c.name;
  }
};

class PrintWithoutPrinter : public PrintCommand,
                            public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(PrintWithoutPrinter, OffersAPdfFileWithTheSamePages) {
  const FallbackCase& c = GetParam();
  FakePrinterAccess withPrinter;
  PrintText(state, view, withPrinter);
  const std::vector<PrinterOperation> printedPages = withPrinter.defaultPrinterJob;

  printers.hasDefaultPrinter = false;
  view.answerYes = c.answerYes;
  printers.pdfPathAnswer = c.pdfPath;
  print();

  EXPECT_EQ(view.questions.size(), 1u);
  EXPECT_EQ(printers.pdfPathQuestions, c.expectedPathQuestions);
  if (c.expectPdf) {
    EXPECT_EQ(printers.openedPdfPath, c.pdfPath);
    EXPECT_EQ(printers.pdfJob, printedPages);
  } else {
    EXPECT_FALSE(printers.openedPdfPath.has_value());
    EXPECT_TRUE(printers.pdfJob.empty());
  }
  EXPECT_TRUE(view.errors.empty());
  expectWindowUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PrintWithoutPrinter,
    ::testing::Values(FallbackCase{"UserDeclines", false, u"/tmp/pages.pdf", 0, false},
                      FallbackCase{"UserCancelsTheFileDialog", true, std::nullopt, 1, false},
                      FallbackCase{"UserChoosesAFile", true, u"/tmp/pages.pdf", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A 5280-character text prints the font (operations 0 and 1), page 1 (2 to 66),
// a new page (67), page 2 (68 to 132) and the end of the document (133).
class PrintFailure : public PrintCommand, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PrintFailure, IsShownAndEndsTheJobThere) {
  printers.failAt = GetParam();
  print();
  EXPECT_EQ(printers.defaultPrinterJob.size(), GetParam()) << "an operation after the failure";
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0].first, u"Print");
  EXPECT_EQ(view.errors[0].second, RecordingPrinter::kFailureMessage);
  expectWindowUntouched();
}

INSTANTIATE_TEST_SUITE_P(AtOperation, PrintFailure, ::testing::Values(0, 1, 2, 40, 67, 100, 133),
                         ::testing::PrintToStringParamName());

TEST_F(PrintCommand, APrinterThatCannotStartTheJobIsShown) {
  printers.refuseToOpen = true;
  print();
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0].second, u"The printer is offline.");
  expectWindowUntouched();
}

TEST_F(PrintCommand, APdfFileThatCannotBeWrittenIsShown) {
  printers.hasDefaultPrinter = false;
  printers.refuseToOpen = true;
  view.answerYes = true;
  printers.pdfPathAnswer = u"/no/such/folder/pages.pdf";
  print();
  ASSERT_EQ(view.errors.size(), 1u);
  EXPECT_EQ(view.errors[0].second, u"The file cannot be written.");
  expectWindowUntouched();
}

}  // namespace
}  // namespace torvane::testing
