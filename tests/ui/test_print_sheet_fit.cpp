#include <gtest/gtest.h>

#include "ui/qt_print_sheet_fit.h"

namespace torvane::ui {
namespace {

struct FitCase {
  const char* name;
  SheetMeasures measures;
  double scale;
  int linesPerSheet;
};

class SheetFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(SheetFitting, ShrinksOnlyToTheWidthAndCountsTheLinesThatFit) {
  const FitCase& c = GetParam();
  const SheetFit fit = FitToSheet(c.measures);
  EXPECT_DOUBLE_EQ(fit.scale, c.scale);
  EXPECT_EQ(fit.linesPerSheet, c.linesPerSheet);
}

INSTANTIATE_TEST_SUITE_P(
    Measures, SheetFitting,
    ::testing::Values(
        // Lines narrower than the sheet keep their size; 65 lines of 12 on 780.
        FitCase{"NarrowLines", {600, 780, 500, 12}, 1, 65},
        FitCase{"ExactlyAsWideAsTheSheet", {600, 780, 600, 12}, 1, 65},
        // Twice too wide: half the size, so twice the lines fit.
        FitCase{"TwiceTooWide", {600, 780, 1200, 12}, 0.5, 130},
        FitCase{"OneLineShortOfASheet", {600, 779.9, 500, 12}, 1, 64},
        // A line taller than the sheet is still printed, one to a sheet.
        FitCase{"LineTallerThanTheSheet", {600, 780, 500, 1000}, 1, 1},
        FitCase{"NothingToDraw", {600, 780, 0, 12}, 1, 65}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::ui
