#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "document/file_access.h"

namespace torvane::testing {

// Files in memory. Either step can be made to fail with a given reason; a failed
// step leaves every file as it was, as the real one promises.
class FakeFileAccess : public FileAccess {
 public:
  std::map<std::u16string, std::string> files;
  std::optional<std::u16string> readFailure;
  std::optional<std::u16string> replaceFailure;
  int replaceCalls = 0;

  OrFailure<std::string> readFileStart(std::u16string_view path, std::size_t byteLimit) override {
    if (readFailure) return Failure{*readFailure};
    const auto found = files.find(std::u16string(path));
    if (found == files.end()) return Failure{u"No such file or directory"};
    return found->second.substr(0, std::min(byteLimit, found->second.size()));
  }

  std::optional<Failure> replaceFile(std::u16string_view path, std::string_view bytes) override {
    ++replaceCalls;
    if (replaceFailure) return Failure{*replaceFailure};
    files[std::u16string(path)] = bytes;
    return std::nullopt;
  }
};

}  // namespace torvane::testing
