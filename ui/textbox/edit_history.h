#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/textbox/text_store.h"

namespace torvane::ui {

// One undoable change of the text box. It keeps only what the text does not
// hold: a change of part of the text keeps the characters it took out (and,
// once undone, the ones it had put in), so a 100 MiB paste is not held twice; a
// command's replacement of the whole text keeps the other whole text, moved in,
// never copied. Undo and redo are then the same swap.
struct TextEdit {
  std::size_t pos = 0;
  std::u16string absent;          // what the text would hold at pos after the swap
  std::size_t presentLength = 0;  // how many characters at pos the swap takes out
  std::optional<TextStore> otherWholeText;
  bool typed = false;  // one typed character: joins the typed edit just before it
};

// The box's undo and redo stacks. They hold at most characterBudget characters
// besides the newest edit: older edits are forgotten first, so a few commands on
// a 100 MiB text do not keep every earlier text.
class EditHistory {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{1} << 27;

  explicit EditHistory(std::size_t characterBudget = kDefaultBudget) : budget_(characterBudget) {}

  // Records an edit just made; a typed character right after typed characters joins them.
  void record(TextEdit edit);
  void clear();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  std::size_t undoCount() const { return undo_.size(); }
  std::size_t heldCharacters() const { return held_; }
  // The edit the next undo or redo swaps in; nullptr when there is none.
  const TextEdit* nextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const TextEdit* nextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }

  // Applies the reverse of the last edit to text and moves it to the redo stack;
  // returns where the caret goes.
  std::size_t undo(TextStore& text);
  std::size_t redo(TextStore& text);

 private:
  void forgetOldest();
  // Undo and redo alike: swaps the last edit of `from` into the text and moves it to `to`.
  std::size_t swapLast(std::vector<TextEdit>& from, std::vector<TextEdit>& to, TextStore& text);

  std::size_t budget_;
  std::size_t held_ = 0;
  std::vector<TextEdit> undo_;
  std::vector<TextEdit> redo_;
};

}  // namespace torvane::ui
