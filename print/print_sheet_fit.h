#pragma once

namespace torvane {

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
  // The lines of a full numbered page, which must fit one sheet.
  int linesPerPage = 1;
};

// Shrinks the job uniformly, when it is too large, so that its widest line fits
// the sheet's width and a full numbered page fits its height: no character is cut
// off at an edge and each numbered page is one sheet. Says how many lines then
// fit on a sheet, at least a full page, so only a longer page goes on over
// further sheets.
SheetFit FitToSheet(const SheetMeasures& measures);

}  // namespace torvane
