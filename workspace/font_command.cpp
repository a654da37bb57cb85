#include "workspace/font_command.h"

namespace torvane {
namespace {

// The option value that lists the printer's fonts and offers no effects.
constexpr std::int32_t kPrinterFontsFlag = 2;

}  // namespace

void ChooseFont(CommonDialog& dialog, WorkspaceView& view) {
  dialog.Flags = kPrinterFontsFlag;
  if (!dialog.ShowFont()) return;
  // Only these four change; the box keeps the rest of its font.
  TextBoxFont font = view.font();
  font.faceName = dialog.FontName;
  font.bold = dialog.FontBold;
  font.italic = dialog.FontItalic;
  font.pointSize = dialog.FontSize;
  view.setFont(font);
}

}  // namespace torvane
