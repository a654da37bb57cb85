#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace torvane {

// A printer could not go on with its job. The message is for the user.
class PrinterFailure : public std::exception {
 public:
  explicit PrinterFailure(std::u16string message) : message_(std::move(message)) {}
  const std::u16string& message() const { return message_; }
  const char* what() const noexcept override { return "printer failure"; }

 private:
  std::u16string message_;
};

// One print job, driven by the page layout in this order: face name, size, then
// lines and new pages, then the end of the document. Any operation may throw
// PrinterFailure; the job is then abandoned and nothing more is asked of it.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual void setFaceName(std::u16string_view faceName) = 0;
  virtual void setFontSize(float points) = 0;
  // One text, then a line end.
  virtual void printLine(std::u16string_view text) = 0;
  // Two texts, the second directly after the first, then a line end.
  virtual void printLine(std::u16string_view first, std::u16string_view second) = 0;
  virtual void newPage() = 0;
  // Hands the finished job to the printer.
  virtual void endDocument() = 0;
};

}  // namespace torvane
