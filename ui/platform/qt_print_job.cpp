#include "ui/platform/qt_print_job.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstddef>

#include "print/page_layout.h"
#include "print/print_sheet_fit.h"
#include "ui/common/text_conversion.h"

namespace torvane::ui {
namespace {

// Sizes of 0 or less (no document saved or loaded yet) print at this size.
constexpr double kFallbackPoints = 10;

// Line-break characters inside a chunk take no room and draw nothing.
QString VisibleText(std::u16string_view text) {
  QString visible = ToQString(text);
  visible.remove(u'\r');
  visible.remove(u'\n');
  return visible;
}

// Names where the pages go, for the user: the printer, or the PDF file.
QString DestinationName(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    return QStringLiteral("the file \"%1\"").arg(printer.outputFileName());
  }
  return QStringLiteral("the printer \"%1\"").arg(printer.printerName());
}

PrinterFailure FailureOn(const QPrinter& printer, const char* what) {
  return PrinterFailure(ToU16(QString::fromLatin1(what).arg(DestinationName(printer))));
}

}  // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
  font_.setPointSizeF(kFallbackPoints);
}

QtPrintJob::~QtPrintJob() = default;

void QtPrintJob::setFaceName(std::u16string_view faceName) {
  if (!faceName.empty()) font_.setFamily(ToQString(faceName));
}

void QtPrintJob::setFontSize(float points) {
  font_.setPointSizeF(points > 0 ? points : kFallbackPoints);
}

void QtPrintJob::printLine(std::u16string_view text) {
  pages_.back().append(VisibleText(text));
}

void QtPrintJob::printLine(std::u16string_view first, std::u16string_view second) {
  pages_.back().append(VisibleText(first) + VisibleText(second));
}

void QtPrintJob::newPage() {
  pages_.emplace_back();
}

void QtPrintJob::endDocument() {
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    throw FailureOn(*printer_, "Could not start printing on %1.");
  }
  try {
    draw(painter);
  } catch (const PrinterFailure&) {
    printer_->abort();
    throw;
  }
  if (!painter.end() || printer_->printerState() == QPrinter::Error) {
    throw FailureOn(*printer_, "Printing on %1 failed; the pages may not have been printed.");
  }
}

void QtPrintJob::draw(QPainter& painter) {
  painter.setFont(font_);
  const QFontMetricsF metrics(font_, printer_.get());
  double widestLine = 0;
  for (const QStringList& page : pages_) {
    for (const QString& line : page) {
      widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    }
  }
  // A face whose leading is negative would let a line's descent reach below the
  // sheet; such lines are spaced by their full height.
  const double lineSpacing = std::max(metrics.lineSpacing(), metrics.height());
  const QRectF printable = printer_->pageRect(QPrinter::DevicePixel);
  const SheetFit fit = FitToSheet(
      {printable.width(), printable.height(), widestLine, lineSpacing, kLinesPerNumberedPage});
  painter.scale(fit.scale, fit.scale);

  for (std::size_t page = 0; page < pages_.size(); ++page) {
    if (page > 0) nextSheet();
    int lineOnSheet = 0;
    for (const QString& line : pages_[page]) {
      // Only page 9 can be longer than a sheet: it goes on over further sheets,
      // without a header, and never onto a sheet with nothing to draw.
      if (lineOnSheet == fit.linesPerSheet) {
        nextSheet();
        lineOnSheet = 0;
      }
      const double baseline = metrics.ascent() + lineOnSheet * lineSpacing;
      painter.drawText(QPointF(0, baseline), line);
      ++lineOnSheet;
    }
  }
}

void QtPrintJob::nextSheet() const {
  if (!printer_->newPage()) throw FailureOn(*printer_, "Could not start a new page on %1.");
}

}  // namespace torvane::ui
