#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print/printer.h"

namespace torvane {

// Where Print can send its job: the default printer, or a PDF file when there
// is none.
class PrinterAccess {
 public:
  virtual ~PrinterAccess() = default;

  // A new job on the default printer; null when no default printer is set up.
  virtual std::unique_ptr<Printer> openDefaultPrinter() = 0;
  // Asks the user where to save a PDF file; empty when the user cancels.
  virtual std::optional<std::u16string> askPdfPath() = 0;
  // A new job that writes its pages to a PDF file at the path.
  virtual std::unique_ptr<Printer> openPdfFile(std::u16string_view path) = 0;
};

}  // namespace torvane
