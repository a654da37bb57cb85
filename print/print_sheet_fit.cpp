#include "print/print_sheet_fit.h"

#include <algorithm>
#include <cmath>

namespace torvane {

SheetFit FitToSheet(const SheetMeasures& measures) {
  SheetFit fit;
  if (measures.widestLine > measures.printableWidth && measures.widestLine > 0) {
    fit.scale = measures.printableWidth / measures.widestLine;
  }
  const double pageHeight = measures.lineSpacing * std::max(1, measures.linesPerPage);
  if (pageHeight > 0 && measures.printableHeight > 0 &&
      pageHeight * fit.scale > measures.printableHeight) {
    fit.scale = measures.printableHeight / pageHeight;
  }
  const double scaledSpacing = measures.lineSpacing * fit.scale;
  if (scaledSpacing > 0) {
    // A small tolerance, so rounding in the measures never drops a line that fits.
    const double lines = std::floor(measures.printableHeight / scaledSpacing + 1e-9);
    fit.linesPerSheet = std::max(1, static_cast<int>(std::min(lines, 1e9)));
  }
  return fit;
}

}  // namespace torvane
