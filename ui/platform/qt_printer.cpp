#include "ui/platform/qt_printer.h"

#include <QFileDialog>
#include <QPrinter>
#include <QWidget>

#include "ui/common/text_conversion.h"
#include "ui/platform/qt_print_job.h"

namespace torvane::ui {

QtPrinter::QtPrinter(QWidget* parent, DefaultPrinterLookup findDefaultPrinter,
                     PdfPathDialog askPdfPath)
    : parent_(parent),
      findDefaultPrinter_(std::move(findDefaultPrinter)),
      askPdfPath_(std::move(askPdfPath)) {}

std::unique_ptr<Printer> QtPrinter::openDefaultPrinter() {
  const QPrinterInfo defaultPrinter = findDefaultPrinter_();
  if (defaultPrinter.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
  printer->setDocName(jobTitle());
  return std::make_unique<QtPrintJob>(std::move(printer));
}

std::optional<std::u16string> QtPrinter::askPdfPath() {
  const QString path = askPdfPath_(parent_);
  if (path.isEmpty()) return std::nullopt;
  return ToU16(path);
}

std::unique_ptr<Printer> QtPrinter::openPdfFile(std::u16string_view path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(ToQString(path));
  printer->setDocName(jobTitle());
  return std::make_unique<QtPrintJob>(std::move(printer));
}

QString QtPrinter::AskPdfPathInFileDialog(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Save the pages as a PDF file"), QString(),
                     QStringLiteral("PDF files (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtPrinter::jobTitle() const {
  return parent_ != nullptr ? parent_->window()->windowTitle() : QStringLiteral("Torvane");
}

}  // namespace torvane::ui
