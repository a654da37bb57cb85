#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "print/printer.h"

namespace torvane::testing {

// One call the page layout made on a printer.
struct PrinterOperation {
  enum class Kind { FaceName, FontSize, Line, LinePair, NewPage, EndDocument };

  Kind kind;
  std::u16string first;   // the face name, or a line's (first) text
  std::u16string second;  // the second text of a LinePair
  float points = 0;       // FontSize only

  friend bool operator==(const PrinterOperation&, const PrinterOperation&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PrinterOperation& operation) {
  static constexpr const char* kNames[] = {"FaceName", "FontSize", "Line",
                                           "LinePair", "NewPage",  "EndDocument"};
  out << kNames[static_cast<int>(operation.kind)] << "(" << operation.first.size() << " + "
      << operation.second.size() << " characters, " << operation.points << " points)";
  return out;
}

// A printer that writes down every operation in a log the test owns, so the log
// outlives the job. Optionally fails at the operation with the given 0-based
// index, as a jammed printer would.
class RecordingPrinter : public Printer {
 public:
  using Kind = PrinterOperation::Kind;
  static constexpr char16_t kFailureMessage[] = u"The printer is out of paper.";

  explicit RecordingPrinter(std::vector<PrinterOperation>& log,
                            std::optional<std::size_t> failAt = std::nullopt)
      : log_(log), failAt_(failAt) {}

  void setFaceName(std::u16string_view faceName) override {
    record({Kind::FaceName, std::u16string(faceName), {}});
  }
  void setFontSize(float points) override { record({Kind::FontSize, {}, {}, points}); }
  void printLine(std::u16string_view text) override {
    record({Kind::Line, std::u16string(text), {}});
  }
  void printLine(std::u16string_view first, std::u16string_view second) override {
    record({Kind::LinePair, std::u16string(first), std::u16string(second)});
  }
  void newPage() override { record({Kind::NewPage, {}, {}}); }
  void endDocument() override { record({Kind::EndDocument, {}, {}}); }

 private:
  void record(PrinterOperation operation) {
    if (failAt_ && calls_ == *failAt_) throw PrinterFailure(kFailureMessage);
    ++calls_;
    log_.push_back(std::move(operation));
  }

  std::vector<PrinterOperation>& log_;
  std::optional<std::size_t> failAt_;
  std::size_t calls_ = 0;
};

}  // namespace torvane::testing
