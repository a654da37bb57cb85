#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::ui {

// The text box's characters, kept in chunks (laid down at 32,768 characters, grown
// by edits up to 65,536 or shrunk, even to one character) so that an edit
// anywhere in a text of any length moves only one chunk's characters and the
// start index of each chunk. A line break is one LF. Plain C++: the widget draws
// it, this only stores it.
class TextStore {
 public:
  TextStore() = default;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::size_t lineBreakCount() const { return lineBreaks_; }
  char16_t at(std::size_t pos) const;

  // The characters in [pos, pos + count), clipped to the text.
  std::u16string mid(std::size_t pos, std::size_t count) const;
  std::u16string all() const { return mid(0, size_); }
  // The whole text with each LF written as lineBreak.
  std::u16string joined(std::u16string_view lineBreak) const;

  // Calls visit(std::u16string_view) for each stored run of [pos, pos + count) in order.
  template <typename Visit>
  void forEachRun(std::size_t pos, std::size_t count, Visit visit) const;

  // Replaces [pos, pos + count) with text.
  void replace(std::size_t pos, std::size_t count, std::u16string_view text);
  void append(std::u16string_view text) { replace(size_, 0, text); }

  // Where the line holding pos starts (just after an LF, or 0) and ends (at its LF, or size()).
  std::size_t lineStart(std::size_t pos) const;
  std::size_t lineEnd(std::size_t pos) const;

  // The first position at or after pos, before limit, whose character is c; limit if none.
  std::size_t find(char16_t c, std::size_t pos, std::size_t limit) const;

 private:
  struct Chunk {
    std::u16string text;
    std::size_t lineBreaks = 0;
  };

  std::size_t chunkIndex(std::size_t pos) const;  // the chunk holding pos; pos < size_
  void renumberFrom(std::size_t index);
  void splitInto(std::vector<Chunk>& out, std::u16string_view text) const;

  std::vector<Chunk> chunks_;
  std::vector<std::size_t> starts_;  // each chunk's first position
  std::size_t size_ = 0;
  std::size_t lineBreaks_ = 0;
};

template <typename Visit>
void TextStore::forEachRun(std::size_t pos, std::size_t count, Visit visit) const {
  if (pos >= size_) return;
  std::size_t end = pos + std::min(count, size_ - pos);
  for (std::size_t i = chunkIndex(pos); i < chunks_.size() && pos < end; ++i) {
    const std::size_t offset = pos - starts_[i];
    const std::size_t take = std::min(chunks_[i].text.size() - offset, end - pos);
    visit(std::u16string_view(chunks_[i].text).substr(offset, take));
    pos += take;
  }
}

}  // namespace torvane::ui
