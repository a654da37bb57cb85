#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

#include "tests/support/printed_pdf.h"
#include "tests/support/window_fixture.h"

namespace torvane::testing {
namespace {

// The test print queue that tools/with_print_queue.sh sets up as the default
// printer: a cups-pdf queue writing PDF files into a known folder. Without the
// wrapper there is no queue, and printing for real is skipped, so that a
// developer's own printer never gets a test job.
struct TestPrintQueue {
  QString name = qEnvironmentVariable("TORVANE_PRINT_QUEUE");
  QString outputDir = qEnvironmentVariable("TORVANE_PRINT_OUTPUT_DIR");

  bool configured() const { return !outputDir.isEmpty(); }
};

// A job title no other run shares, made only of letters and digits so the
// queue keeps it whole in the file's name.
QString UniqueJobTitle() {
  return QStringLiteral("TorvanePrintTest%1x%2")
      .arg(QCoreApplication::applicationPid())
      .arg(QDateTime::currentMSecsSinceEpoch());
}

bool PdfIsComplete(const QString& path) {
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {path});
  return pdfinfo.waitForFinished(10000) && pdfinfo.exitCode() == 0;
}

// The queue writes the file some time after the job is handed over; waits up to
// a minute for a complete PDF whose name holds the title. Empty if none came.
QString WaitForPdf(const QString& folder, const QString& title) {
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired()) {
    const QStringList found = QDir(folder).entryList({QStringLiteral("*%1*.pdf").arg(title)});
    if (!found.isEmpty()) {
      const QString path = QDir(folder).filePath(found.constFirst());
      if (PdfIsComplete(path)) return path;
    }
    QThread::msleep(200);
  }
  return {};
}

class PrintWindow : public WindowTest {
 protected:
  void SetUp() override {
    if (!queue.configured()) {
      GTEST_SKIP() << "No test print queue: run the tests through tools/with_print_queue.sh "
                      "(as make test does) to print for real.";
    }
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue.name)
        << "the test print queue is not the default printer";
  }

  QStringList valueLabels() const {
    QStringList texts;
    for (const char* name :
         {"lblCNUM", "lblMatch", "lblguess", "lblLength", "lblTcalc", "lblTops", "lblRunSec"}) {
      texts.append(label(name));
    }
    return texts;
  }

  TestPrintQueue queue;
};

TEST_F(PrintWindow, PrintsTheBoxTextInNumberedPagesOnTheDefaultPrinter) {
  const QString title = UniqueJobTitle();
  window->setWindowTitle(title);
  textBox()->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  const std::u16string text = PrintableText(50000);
  textBox()->setPlainText(QString::fromStdU16String(text));
  const QStringList labelsBefore = valueLabels();
  const WorkspaceState stateBefore = window->state();

  click("cmdPrint");

  // Printing changes nothing in the window or the workspace.
  EXPECT_EQ(boxText(), QString::fromStdU16String(text));
  EXPECT_EQ(valueLabels(), labelsBefore);
  EXPECT_EQ(window->state().sourceText, stateBefore.sourceText);
  EXPECT_EQ(window->state().textCaptured, stateBefore.textCaptured);
  EXPECT_EQ(window->state().cipherNumber, stateBefore.cipherNumber);
  EXPECT_EQ(window->state().currentDocument, stateBefore.currentDocument);
  const QString pdf = WaitForPdf(queue.outputDir, title);
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF titled " << title.toStdString() << " in "
                              << queue.outputDir.toStdString() << " within a minute";
  EXPECT_TRUE(PrintedPagesMatch(ReadPdfSheets(pdf), text, kNumberedPages));
  QFile::remove(pdf);
}

}  // namespace
}  // namespace torvane::testing
