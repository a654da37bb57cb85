#pragma once

namespace torvane {

// Reading and replacing whole files.
class FileAccess {
 public:
  virtual ~FileAccess() = default;
};

}  // namespace torvane
