#pragma once

namespace torvane {

// The default printer, as the page layout drives it.
class Printer {
 public:
  virtual ~Printer() = default;
};

}  // namespace torvane
