#include <gtest/gtest.h>

#include "print/print_sheet_fit.h"

namespace torvane::testing {
namespace {

struct FitCase {
  const char* name;
  SheetMeasures measures;
  double scale;
  int linesPerSheet;

  friend std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }
};

class SheetFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(SheetFitting, ShrinksToTheWidthAndToAFullPageAndCountsTheLinesThatFit) {
  const FitCase& c = GetParam();
  const SheetFit fit = FitToSheet(c.measures);
  EXPECT_DOUBLE_EQ(fit.scale, c.scale);
  EXPECT_EQ(fit.linesPerSheet, c.linesPerSheet);
}

INSTANTIATE_TEST_SUITE_P(
    Measures, SheetFitting,
    ::testing::Values(
        // Lines narrower than the sheet keep their size; 65 lines of 12 on 780.
        FitCase{"NarrowLines", {600, 780, 500, 12, 65}, 1, 65},
        FitCase{"ExactlyAsWideAsTheSheet", {600, 780, 600, 12, 65}, 1, 65},
        // Twice too wide: half the size, so twice the lines fit.
        FitCase{"TwiceTooWide", {600, 780, 1200, 12, 65}, 0.5, 130},
        // A full page a little taller than the sheet: shrunk to fit exactly, so the
        // page's last line does not take a sheet of its own.
        FitCase{"APageOneLineTooTall", {600, 768, 500, 12, 65}, 768.0 / 780, 65},
        // Twice too tall and one and a half times too wide: the height decides.
        FitCase{"TallerThanWide", {600, 390, 900, 12, 65}, 0.5, 65},
        // Twice too wide and one and a half times too tall: the width decides.
        FitCase{"WiderThanTall", {600, 520, 1200, 12, 65}, 0.5, 86},
        // A line taller than the sheet: a whole page still fits.
        FitCase{"LineTallerThanTheSheet", {600, 780, 500, 1000, 65}, 780.0 / 65000, 65},
        FitCase{"NothingToDraw", {600, 780, 0, 12, 65}, 1, 65}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvane::testing
