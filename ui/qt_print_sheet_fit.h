#pragma once

namespace torvane::ui {

// How a job's lines go onto the printer's sheets.
struct SheetFit {
  double scale = 1;       // applied to the whole job, never above 1
  int linesPerSheet = 1;  // lines beyond these continue on a further sheet
};

// The printable area and the job's own measures, all in device units.
struct SheetMeasures {
  double printableWidth = 0;
  double printableHeight = 0;
  double widestLine = 0;
  double lineSpacing = 0;
};

// Shrinks the job uniformly when its widest line is wider than the sheet, so no
// character is cut off at either edge, and says how many lines then fit on a
// sheet; always at least one, so every line is printed.
SheetFit FitToSheet(const SheetMeasures& measures);

}  // namespace torvane::ui
