#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/text_store.h"

namespace torvane::ui {

// One undoable change of the text box. A change of part of the text keeps the
// characters it removed and inserted; a command's replacement of the whole text
// keeps the other whole text, moved in, never copied, so undo and redo swap it back.
struct TextEdit {
  std::size_t pos = 0;
  std::u16string removed;
  std::u16string inserted;
  std::optional<TextStore> otherWholeText;
  bool typed = false;  // one typed character: joins the typed edit just before it
};

// The box's undo and redo stacks.
class EditHistory {
 public:
  // Records an edit just made; a typed character right after typed characters joins them.
  void record(TextEdit edit);
  void clear();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  // Applies the reverse of the last edit to text and moves it to the redo stack;
  // returns where the caret goes.
  std::size_t undo(TextStore& text);
  std::size_t redo(TextStore& text);

 private:
  std::vector<TextEdit> undo_;
  std::vector<TextEdit> redo_;
};

}  // namespace torvane::ui
