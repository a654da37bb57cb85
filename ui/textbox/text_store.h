#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::ui {

// The text box's characters, kept in chunks so that an edit anywhere in a text
// of any length moves only a chunk's characters and the start index of each
// chunk. Chunks are laid down at kChunkSize characters; an edit that leaves one
// longer than twice that splits it, and one that leaves it shorter than half
// merges it with a neighbour, as block buffers of editors do, so a chunk holds
// between half and twice kChunkSize unless it is the only one. A line break is
// one LF. Plain C++: the widget draws it, this only stores it.
class TextStore {
 public:
  // Small enough that an edit moves little, large enough that a 100 MiB text
  // needs only a few thousand chunks.
  static constexpr std::size_t kChunkSize = std::size_t{1} << 15;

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

  // Each chunk's length in order, for tests of the balancing.
  std::vector<std::size_t> chunkSizes() const;

 private:
  struct Chunk {
    std::u16string text;
    std::size_t lineBreaks = 0;
  };

  std::size_t chunkIndex(std::size_t pos) const;  // the chunk holding pos; pos < size_
  void renumberFrom(std::size_t index);
  // Puts chunks anew in place of [first, last), laid from parts read in order.
  // Returns one past the last chunk laid.
  std::size_t relay(std::size_t first, std::size_t last,
                    std::initializer_list<std::u16string_view> parts);
  // Whether the chunks are balanced and numbered right, and the line breaks of
  // chunks [countFrom, countTo) counted right: checked after each edit in debug
  // builds, where counting every chunk's would make each key cost the whole text.
  bool holdsInvariants(std::size_t countFrom, std::size_t countTo) const;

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
