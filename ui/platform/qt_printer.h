#pragma once

#include <QPrinterInfo>
#include <QString>
#include <functional>

#include "print/printer_access.h"

class QWidget;

namespace torvane::ui {

// The default printer through Qt's printing, with no print dialog; a PDF file
// through Qt's PDF output when there is no default printer. Each job is titled
// with the window's caption, which is how the print queue names it.
class QtPrinter final : public PrinterAccess {
 public:
  // Finds the default printer; a null QPrinterInfo when there is none.
  using DefaultPrinterLookup = std::function<QPrinterInfo()>;
  // Asks where to save a PDF file; an empty path when the user cancels.
  using PdfPathDialog = std::function<QString(QWidget* parent)>;

  explicit QtPrinter(QWidget* parent,
                     DefaultPrinterLookup findDefaultPrinter = &QPrinterInfo::defaultPrinter,
                     PdfPathDialog askPdfPath = &AskPdfPathInFileDialog);

  std::unique_ptr<Printer> openDefaultPrinter() override;
  std::optional<std::u16string> askPdfPath() override;
  std::unique_ptr<Printer> openPdfFile(std::u16string_view path) override;

  // The save-file dialog, asking before it replaces a file.
  static QString AskPdfPathInFileDialog(QWidget* parent);

 private:
  QString jobTitle() const;

  QWidget* parent_;
  DefaultPrinterLookup findDefaultPrinter_;
  PdfPathDialog askPdfPath_;
};

}  // namespace torvane::ui
