#include "ui/textbox/edit_history.h"

#include <utility>

namespace torvane::ui {
namespace {

std::size_t Held(const TextEdit& edit) {
  return edit.absent.size() + (edit.otherWholeText ? edit.otherWholeText->size() : 0);
}

// Undo and redo are the same swap; returns where the caret goes.
std::size_t Swap(TextStore& text, TextEdit& edit) {
  if (edit.otherWholeText) {
    std::swap(text, *edit.otherWholeText);
    return 0;
  }
  std::u16string present = text.mid(edit.pos, edit.presentLength);
  text.replace(edit.pos, edit.presentLength, edit.absent);
  edit.presentLength = edit.absent.size();
  edit.absent = std::move(present);
  return edit.pos + edit.presentLength;
}

}  // namespace

void EditHistory::record(TextEdit edit) {
  for (const TextEdit& dropped : redo_) held_ -= Held(dropped);
  redo_.clear();
  held_ += Held(edit);
  bool joined = false;
  if (edit.typed && !undo_.empty()) {
    TextEdit& last = undo_.back();
    if (last.typed && last.absent.empty() && edit.absent.empty() &&
        last.pos + last.presentLength == edit.pos) {
      last.presentLength += edit.presentLength;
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
  return swapLast(undo_, redo_, text);
}

std::size_t EditHistory::redo(TextStore& text) {
  return swapLast(redo_, undo_, text);
}

std::size_t EditHistory::swapLast(std::vector<TextEdit>& from, std::vector<TextEdit>& to,
                                  TextStore& text) {
  TextEdit edit = std::move(from.back());
  from.pop_back();
  held_ -= Held(edit);
  const std::size_t caret = Swap(text, edit);
  held_ += Held(edit);
  // An edit that has been undone is never grown by further typing.
  edit.typed = false;
  to.push_back(std::move(edit));
  return caret;
}

}  // namespace torvane::ui
