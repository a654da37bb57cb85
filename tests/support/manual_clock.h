#pragma once

#include <chrono>

#include "workspace/clock.h"

namespace torvane::testing {

// A clock that moves only when told, optionally by a fixed step at every reading.
class ManualClock : public Clock {
 public:
  std::chrono::nanoseconds now() const override {
    const auto reading = current;
    current += stepPerReading;
    return reading;
  }
  void advance(std::chrono::nanoseconds by) { current += by; }

  mutable std::chrono::nanoseconds current{0};
  std::chrono::nanoseconds stepPerReading{0};
};

}  // namespace torvane::testing
