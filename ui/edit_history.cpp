#include "ui/edit_history.h"

#include <utility>

namespace torvane::ui {
namespace {

// Undo and redo are the same step in opposite directions.
std::size_t Apply(TextStore& text, TextEdit& edit, bool forward) {
  if (edit.otherWholeText) {
    std::swap(text, *edit.otherWholeText);
    return 0;
  }
  const std::u16string& from = forward ? edit.removed : edit.inserted;
  const std::u16string& to = forward ? edit.inserted : edit.removed;
  text.replace(edit.pos, from.size(), to);
  return edit.pos + to.size();
}

}  // namespace

void EditHistory::record(TextEdit edit) {
  redo_.clear();
  if (edit.typed && !undo_.empty()) {
    TextEdit& last = undo_.back();
    if (last.typed && last.removed.empty() && edit.removed.empty() &&
        last.pos + last.inserted.size() == edit.pos) {
      last.inserted += edit.inserted;
      return;
    }
  }
  undo_.push_back(std::move(edit));
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
}

std::size_t EditHistory::undo(TextStore& text) {
  TextEdit edit = std::move(undo_.back());
  undo_.pop_back();
  const std::size_t caret = Apply(text, edit, false);
  edit.typed = false;
  redo_.push_back(std::move(edit));
  return caret;
}

std::size_t EditHistory::redo(TextStore& text) {
  TextEdit edit = std::move(redo_.back());
  redo_.pop_back();
  const std::size_t caret = Apply(text, edit, true);
  undo_.push_back(std::move(edit));
  return caret;
}

}  // namespace torvane::ui
