#pragma once

#include "print/printer_access.h"

class QWidget;

namespace torvane::ui {

// The default printer through Qt's printing.
class QtPrinter final : public PrinterAccess {
 public:
  explicit QtPrinter(QWidget* parent) : parent_(parent) {}

  std::unique_ptr<Printer> openDefaultPrinter() override { return nullptr; }
  std::optional<std::u16string> askPdfPath() override { return std::nullopt; }
  std::unique_ptr<Printer> openPdfFile(std::u16string_view) override { return nullptr; }

 private:
  QWidget* parent_;
};

}  // namespace torvane::ui
