#pragma once

#include <cstdint>
#include <string>

namespace torvane {

// The window's one common dialog: its settings persist between shows, and each
// command sets the ones it needs before every show.
class CommonDialog {
 public:
  virtual ~CommonDialog() = default;

  std::u16string DialogTitle;
  // Description and pattern parts separated by '|'; a single part is a pattern.
  std::u16string Filter;
  // Before a show, the name proposed; after it, the full path chosen.
  std::u16string FileName;
  std::u16string DefaultExt;  // without the dot
  std::int32_t Flags = 0;
  std::u16string FontName;
  bool FontBold = false;
  bool FontItalic = false;
  float FontSize = 0;

  // Each runs its dialog modally; false when the user cancelled it.
  virtual bool ShowOpen() = 0;
  virtual bool ShowSave() = 0;
  virtual bool ShowFont() = 0;
};

}  // namespace torvane
