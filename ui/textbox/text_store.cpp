#include "ui/textbox/text_store.h"

#include <algorithm>

#include "ui/textbox/char_scan.h"

namespace torvane::ui {
namespace {

// Small enough that an edit moves little, large enough that a 100 MiB text
// needs only a few thousand chunks.
constexpr std::size_t kChunkSize = 1 << 15;

std::size_t CountLineBreaks(std::u16string_view text) {
  return CountOf(text, u'\n');
}

}  // namespace

char16_t TextStore::at(std::size_t pos) const {
  const std::size_t i = chunkIndex(pos);
  return chunks_[i].text[pos - starts_[i]];
}

std::u16string TextStore::mid(std::size_t pos, std::size_t count) const {
  std::u16string out;
  if (pos < size_) out.reserve(std::min(count, size_ - pos));
  forEachRun(pos, count, [&out](std::u16string_view run) { out.append(run); });
  return out;
}

std::u16string TextStore::joined(std::u16string_view lineBreak) const {
  std::u16string out;
  out.reserve(size_ + lineBreaks_ * lineBreak.size());
  for (const Chunk& chunk : chunks_) {
    if (chunk.lineBreaks == 0) {
      out.append(chunk.text);
      continue;
    }
    std::u16string_view rest(chunk.text);
    for (std::size_t at = rest.find(u'\n'); at != rest.npos; at = rest.find(u'\n')) {
      out.append(rest.substr(0, at));
      out.append(lineBreak);
      rest.remove_prefix(at + 1);
    }
    out.append(rest);
  }
  return out;
}

std::size_t TextStore::chunkIndex(std::size_t pos) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), pos);
  return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

void TextStore::renumberFrom(std::size_t index) {
  starts_.resize(chunks_.size());
  std::size_t start = index == 0 ? 0 : starts_[index - 1] + chunks_[index - 1].text.size();
  for (std::size_t i = index; i < chunks_.size(); ++i) {
    starts_[i] = start;
    start += chunks_[i].text.size();
  }
  size_ = start;
}

void TextStore::splitInto(std::vector<Chunk>& out, std::u16string_view text) const {
  while (!text.empty()) {
    const std::u16string_view piece = text.substr(0, kChunkSize);
    out.push_back({std::u16string(piece), CountLineBreaks(piece)});
    text.remove_prefix(piece.size());
  }
}

void TextStore::replace(std::size_t pos, std::size_t count, std::u16string_view text) {
  pos = std::min(pos, size_);
  count = std::min(count, size_ - pos);
  if (count == 0 && text.empty()) return;

  // Most edits stay inside one chunk: a typed key, a deleted character.
  if (!chunks_.empty()) {
    const std::size_t first = pos == size_ ? chunks_.size() - 1 : chunkIndex(pos);
    Chunk& chunk = chunks_[first];
    const std::size_t offset = pos - starts_[first];
    const bool inside = offset + count <= chunk.text.size();
    const std::size_t newSize = chunk.text.size() - count + text.size();
    if (inside && newSize > 0 && newSize <= 2 * kChunkSize) {
      const std::size_t removedBreaks =
          CountLineBreaks(std::u16string_view(chunk.text).substr(offset, count));
      const std::size_t addedBreaks = CountLineBreaks(text);
      chunk.text.replace(offset, count, text);
      chunk.lineBreaks = chunk.lineBreaks - removedBreaks + addedBreaks;
      lineBreaks_ = lineBreaks_ - removedBreaks + addedBreaks;
      renumberFrom(first + 1);
      return;
    }
  }

  // Otherwise the chunks the edit touches are cut at its edges and rebuilt.
  std::size_t first = chunks_.size();
  std::size_t last = chunks_.size();  // one past the last chunk touched
  std::u16string head;
  std::u16string tail;
  if (!chunks_.empty()) {
    first = pos == size_ ? chunks_.size() - 1 : chunkIndex(pos);
    const std::size_t end = pos + count;
    const std::size_t lastIndex = end >= size_ ? chunks_.size() - 1 : chunkIndex(end);
    last = lastIndex + 1;
    head = chunks_[first].text.substr(0, pos - starts_[first]);
    tail = chunks_[lastIndex].text.substr(
        std::min(end - starts_[lastIndex], chunks_[lastIndex].text.size()));
  } else {
    first = last = 0;
  }
  std::size_t removedBreaks = 0;
  for (std::size_t i = first; i < last; ++i) removedBreaks += chunks_[i].lineBreaks;

  std::vector<Chunk> rebuilt;
  rebuilt.reserve((head.size() + text.size() + tail.size()) / kChunkSize + 3);
  // The head and the tail stay short chunks of their own unless they are small
  // enough to join the inserted text; a typed key never comes this way.
  if (head.size() < kChunkSize) {
    const std::size_t join = std::min(text.size(), kChunkSize - head.size());
    head.append(text.substr(0, join));
    text.remove_prefix(join);
  }
  if (!head.empty()) rebuilt.push_back({head, CountLineBreaks(head)});
  splitInto(rebuilt, text);
  if (!tail.empty()) {
    if (!rebuilt.empty() && rebuilt.back().text.size() + tail.size() <= kChunkSize) {
      rebuilt.back().text.append(tail);
      rebuilt.back().lineBreaks += CountLineBreaks(tail);
    } else {
      rebuilt.push_back({tail, CountLineBreaks(tail)});
    }
  }
  std::size_t addedBreaks = 0;
  for (const Chunk& chunk : rebuilt) addedBreaks += chunk.lineBreaks;

  chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                chunks_.begin() + static_cast<std::ptrdiff_t>(last));
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                 std::make_move_iterator(rebuilt.begin()), std::make_move_iterator(rebuilt.end()));
  lineBreaks_ = lineBreaks_ - removedBreaks + addedBreaks;
  renumberFrom(first);
}

std::size_t TextStore::lineStart(std::size_t pos) const {
  pos = std::min(pos, size_);
  if (pos == 0) return 0;
  for (std::size_t i = chunkIndex(pos - 1) + 1; i-- > 0;) {
    if (chunks_[i].lineBreaks == 0) continue;
    const std::u16string& text = chunks_[i].text;
    const std::size_t from = std::min(pos - starts_[i], text.size());
    if (from == 0) continue;
    const std::size_t found = text.rfind(u'\n', from - 1);
    if (found != std::u16string::npos) return starts_[i] + found + 1;
  }
  return 0;
}

std::size_t TextStore::lineEnd(std::size_t pos) const {
  return find(u'\n', pos, size_);
}

std::size_t TextStore::find(char16_t c, std::size_t pos, std::size_t limit) const {
  limit = std::min(limit, size_);
  if (pos >= limit) return limit;
  for (std::size_t i = chunkIndex(pos); i < chunks_.size() && starts_[i] < limit; ++i) {
    if (c == u'\n' && chunks_[i].lineBreaks == 0) continue;
    const std::u16string& text = chunks_[i].text;
    const std::size_t from = pos > starts_[i] ? pos - starts_[i] : 0;
    const std::size_t found = text.find(c, from);
    if (found != std::u16string::npos) return std::min(starts_[i] + found, limit);
  }
  return limit;
}

}  // namespace torvane::ui
