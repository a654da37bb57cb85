#include "ui/edit_history.h"

#include <utility>

namespace torvane::ui {
namespace {

std::size_t Held(const TextEdit& edit) {
  return edit.removed.size() + edit.inserted.size() +
         (edit.otherWholeText ? edit.otherWholeText->size() : 0);
}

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
  for (const TextEdit& dropped : redo_) held_ -= Held(dropped);
  redo_.clear();
  held_ += Held(edit);
  bool joined = false;
  if (edit.typed && !undo_.empty()) {
    TextEdit& last = undo_.back();
    if (last.typed && last.removed.empty() && edit.removed.empty() &&
        last.pos + last.inserted.size() == edit.pos) {
      last.inserted += edit.inserted;
      joined = true;
    }
  }
  if (!joined) undo_.push_back(std::move(edit));
  forgetOldest();
}

void EditHistory::forgetOldest() {
  std::size_t drop = 0;
  while (held_ > budget_ && drop + 1 < undo_.size()) held_ -= Held(undo_[drop++]);
  undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(drop));
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
  held_ = 0;
}

std::size_t EditHistory::undo(TextStore& text) {
  TextEdit edit = std::move(undo_.back());
  undo_.pop_back();
  held_ -= Held(edit);
  const std::size_t caret = Apply(text, edit, false);
  held_ += Held(edit);
  edit.typed = false;
  redo_.push_back(std::move(edit));
  return caret;
}

std::size_t EditHistory::redo(TextStore& text) {
  TextEdit edit = std::move(redo_.back());
  redo_.pop_back();
  held_ -= Held(edit);
  const std::size_t caret = Apply(text, edit, true);
  held_ += Held(edit);
  undo_.push_back(std::move(edit));
  return caret;
}

}  // namespace torvane::ui
