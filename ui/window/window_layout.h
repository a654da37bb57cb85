#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "workspace/workspace_view.h"

namespace torvane::ui {

enum class ControlKind { Button, TextBox, CaptionLabel, ValueLabel };

// The nine command buttons, named after their controls; the layout table has one
// row for each, and the build checks that it does.
enum class Button {
  cmdcreate,
  cmdNextCipher,
  cmdAuto,
  cmdOriginal,
  cmdLoad,
  cmdSave,
  cmdErase,
  cmdfont,
  cmdPrint
};
inline constexpr std::size_t kButtonCount = static_cast<std::size_t>(Button::cmdPrint) + 1;
inline constexpr std::size_t kValueLabelCount = static_cast<std::size_t>(ValueLabel::lblRunSec) + 1;

// Which control a row of the layout table is: a button or a value label by its
// id, so that code reaches it by a name the compiler knows; the text box and the
// caption labels by their kind alone.
struct ControlId {
  // Not explicit: the table's column reads `Button::cmdcreate`, `ControlKind::TextBox`.
  constexpr ControlId(Button button)
      : kind(ControlKind::Button), index(static_cast<std::size_t>(button)) {}
  constexpr ControlId(ValueLabel label)
      : kind(ControlKind::ValueLabel), index(static_cast<std::size_t>(label)) {}
  constexpr ControlId(ControlKind kindOnly) : kind(kindOnly) {}

  ControlKind kind;
  std::size_t index = 0;  // the Button or ValueLabel, as a number
};

struct Rgb {
  int red;
  int green;
  int blue;
};

struct FontSpec {
  const char* face;
  double points;
  bool bold;
  bool italic;
};

// One control of the main window. Places and sizes are in 1/1440 inch from the
// top-left corner of the client area; they never change with the window's size.
struct ControlSpec {
  const char* name;  // the control's objectName
  ControlId id;
  const char* caption;  // the text it starts with
  int left;
  int top;
  int width;
  int height;
  Rgb background;
  std::optional<FontSpec> font;  // none: the window's default font
  const char* captionLabel;      // for a value label, the caption label that names it
  const char* toolTip;           // for a caption label, what its figure means
};

inline constexpr const char* kWindowCaption = "Torvane";
inline constexpr Rgb kWindowBackground{128, 128, 255};
// The font of the controls that name none.
inline constexpr FontSpec kWindowFont{"MS Sans Serif", 8.25, false, false};
inline constexpr int kRestoredClientWidth = 4680;
inline constexpr int kRestoredClientHeight = 3090;

// 1/1440 inch at 96 logical dots per inch; Qt scales logical pixels on high-DPI screens.
inline constexpr int kUnitsPerPixel = 15;
constexpr int ToPixels(int units) {
  return units / kUnitsPerPixel;
}

// Every control, in creation order (later controls lie over earlier ones). The
// build checks that every Button and ValueLabel has exactly one row, named with
// the id's own spelling; that the window has one text box; that no two rows share
// a name; and that every value label names a caption label of the table.
std::span<const ControlSpec> MainWindowControls();

// The caption label a value label's row names.
const ControlSpec& CaptionLabelOf(const ControlSpec& valueLabel);

// The room the controls need: from the top-left corner to the farthest right and
// bottom edge of any control, with the left margin again beyond them. A window
// smaller than this scrolls.
struct LayoutExtent {
  int width;
  int height;
};
LayoutExtent MainWindowExtent();

// The margin left of the buttons and above the labels, kept on the far sides too.
inline constexpr int kLayoutMargin = 240;

// A place in pixels.
struct PixelRect {
  int left;
  int top;
  int width;
  int height;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The text box's place on a pane of the given size in pixels: where the table puts
// it, its right and bottom edges then following the pane's at the gaps the table
// leaves beside them, but never smaller than the table's size. Every other control
// keeps the table's place whatever the size.
PixelRect TextBoxPlace(int paneWidth, int paneHeight);

}  // namespace torvane::ui
