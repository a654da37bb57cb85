#pragma once

#include <cstdint>
#include <string>

namespace torvane {

// What a document file holds: the text box's text and its font's face name and
// size in whole points.
struct DocumentRecord {
  std::u16string bodyText;
  std::u16string faceName;
  std::int16_t pointSize = 0;

  friend bool operator==(const DocumentRecord&, const DocumentRecord&) = default;
};

}  // namespace torvane
