#pragma once

#include "print/printer.h"

class QWidget;

namespace torvane::ui {

// The default printer through Qt's printing.
class QtPrinter final : public Printer {
 public:
  explicit QtPrinter(QWidget* parent) : parent_(parent) {}

 private:
  QWidget* parent_;
};

}  // namespace torvane::ui
