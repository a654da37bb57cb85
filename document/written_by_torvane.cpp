#include "document/written_by_torvane.h"

#include <algorithm>
#include <string_view>

#include "document/failure_text.h"

namespace torvane {
namespace {

// Read through Windows-1252, a C0 control, DELETE, or one of the five bytes the
// code page leaves unassigned (they read as the C1 controls of the same number).
bool IsNoTextCharacter(char16_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// The position of the first CR without its LF or LF without its CR.
std::optional<std::size_t> LoneLineBreakAt(std::u16string_view text) {
  for (std::size_t at = text.find_first_of(u"\r\n"); at != std::u16string_view::npos;
       at = text.find_first_of(u"\r\n", at + 2)) {
    if (text[at] == u'\n' || at + 1 == text.size() || text[at + 1] != u'\n') return at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Failure> NotWrittenByTorvane(const DocumentRecord& record) {
  const std::u16string_view face = record.faceName;
  if (const auto found = std::find_if(face.begin(), face.end(), IsNoTextCharacter);
      found != face.end()) {
    return Failure{NoTextInFaceNameText(*found, static_cast<std::size_t>(found - face.begin()))};
  }
  if (record.pointSize > kLargestDocumentPointSize) {
    return Failure{PointSizeTooLargeText(record.pointSize, kLargestDocumentPointSize)};
  }
  if (const std::optional<std::size_t> at = LoneLineBreakAt(record.bodyText)) {
    return Failure{LoneLineBreakText(record.bodyText[*at], *at)};
  }
  return std::nullopt;
}

}  // namespace torvane
