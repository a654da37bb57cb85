#pragma once

#include <string>
#include <string_view>

namespace torvane {

// The seven value labels of the status area, named after their controls.
enum class ValueLabel { lblCNUM, lblMatch, lblguess, lblLength, lblTcalc, lblTops, lblRunSec };

struct TextBoxFont {
  std::u16string faceName;
  double pointSize = 0;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const TextBoxFont&, const TextBoxFont&) = default;
};

// What the commands see of the main window.
class WorkspaceView {
 public:
  virtual ~WorkspaceView() = default;

  // The text box's whole text; every line break is the two characters CR LF.
  virtual std::u16string text() const = 0;
  // Replaces the whole text as one undoable edit; takes CR LF, LF or CR breaks.
  virtual void setText(std::u16string_view text) = 0;

  virtual TextBoxFont font() const = 0;
  virtual void setFont(const TextBoxFont& font) = 0;

  // An empty caption means "no figure".
  virtual void setValueLabel(ValueLabel label, std::u16string_view caption) = 0;

  // The hourglass over the whole window while a command works.
  virtual void setBusy(bool busy) = 0;

  // A modal message about a failure the user must know of.
  virtual void showError(std::u16string_view title, std::u16string_view message) = 0;
  // A modal yes/no question; true for yes.
  virtual bool askYesNo(std::u16string_view title, std::u16string_view question) = 0;
};

// Shows the hourglass for as long as it lives, so every way out of a command
// restores the pointer.
class BusyPointer {
 public:
  explicit BusyPointer(WorkspaceView& view) : view_(view) { view_.setBusy(true); }
  ~BusyPointer() { view_.setBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  WorkspaceView& view_;
};

}  // namespace torvane
