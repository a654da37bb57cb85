#include "print/print_command.h"

#include <memory>
#include <string>

#include "print/page_layout.h"

namespace torvane {
namespace {

constexpr std::u16string_view kTitle = u"Print";

// The default printer, or a PDF file of the user's choice when there is none;
// null when the user declines or cancels.
std::unique_ptr<Printer> OpenPrinter(WorkspaceView& view, PrinterAccess& printers) {
  if (auto printer = printers.openDefaultPrinter()) return printer;
  const bool savePdf =
      view.askYesNo(kTitle, u"No default printer is set up. Save the pages as a PDF file instead?");
  if (!savePdf) return nullptr;
  const std::optional<std::u16string> path = printers.askPdfPath();
  if (!path) return nullptr;
  return printers.openPdfFile(*path);
}

}  // namespace

void PrintText(const WorkspaceState& state, WorkspaceView& view, PrinterAccess& printers) {
  const std::u16string text = view.text();
  const std::u16string faceName = view.font().faceName;
  try {
    const std::unique_ptr<Printer> printer = OpenPrinter(view, printers);
    if (!printer) return;
    LayOutPages(text, faceName, state.currentDocument.pointSize, *printer);
  } catch (const PrinterFailure& failure) {
    view.showError(kTitle, failure.message());
  }
}

}  // namespace torvane
