#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "print/printer.h"

class QPainter;
class QPrinter;

namespace torvane::ui {

// One print job on a QPrinter. The lines are kept until the end of the document,
// because the whole job is shrunk to fit its widest line and its full numbered
// page onto a sheet: only then is anything drawn and handed to the printer. A job abandoned before
// its end prints nothing.
class QtPrintJob final : public Printer {
 public:
  explicit QtPrintJob(std::unique_ptr<QPrinter> printer);
  ~QtPrintJob() override;

  void setFaceName(std::u16string_view faceName) override;
  void setFontSize(float points) override;
  void printLine(std::u16string_view text) override;
  void printLine(std::u16string_view first, std::u16string_view second) override;
  void newPage() override;
  void endDocument() override;

 private:
  void draw(QPainter& painter);
  void nextSheet() const;

  std::unique_ptr<QPrinter> printer_;
  // The layout sets the font once, before its first line; the job is drawn in it.
  QFont font_;
  std::vector<QStringList> pages_{1};
};

}  // namespace torvane::ui
