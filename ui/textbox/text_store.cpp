#include "ui/textbox/text_store.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "ui/textbox/char_scan.h"

namespace torvane::ui {
namespace {

constexpr std::size_t kChunkSize = TextStore::kChunkSize;
// A chunk's bounds, unless it is the only one.
constexpr std::size_t kFewest = kChunkSize / 2;
constexpr std::size_t kMost = 2 * kChunkSize;

std::size_t CountLineBreaks(std::u16string_view text) {
  return CountOf(text, u'\n');
}

// How many chunks a run of total characters is laid into: one up to twice the
// chunk size; beyond, chunks of the chunk size, the rest one of its own when it
// holds half that and otherwise joined to the last.
std::size_t ChunkCount(std::size_t total) {
  if (total == 0) return 0;
  if (total <= kMost) return 1;
  return total / kChunkSize + (total % kChunkSize >= kFewest ? 1 : 0);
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

std::size_t TextStore::relay(std::size_t first, std::size_t last,
                             std::initializer_list<std::u16string_view> parts) {
  std::size_t total = 0;
  for (const std::u16string_view part : parts) total += part.size();
  const std::size_t count = ChunkCount(total);
  std::vector<Chunk> laid(count);
  const std::u16string_view* part = parts.begin();
  std::size_t offset = 0;
  std::size_t addedBreaks = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::u16string& text = laid[i].text;
    const std::size_t size = i + 1 < count ? kChunkSize : total - (count - 1) * kChunkSize;
    text.reserve(size);
    while (text.size() < size) {
      const std::size_t take = std::min(part->size() - offset, size - text.size());
      text.append(part->substr(offset, take));
      offset += take;
      if (offset == part->size()) {
        ++part;
        offset = 0;
      }
    }
    laid[i].lineBreaks = CountLineBreaks(text);
    addedBreaks += laid[i].lineBreaks;
  }
  std::size_t removedBreaks = 0;
  for (std::size_t i = first; i < last; ++i) removedBreaks += chunks_[i].lineBreaks;
  lineBreaks_ = lineBreaks_ - removedBreaks + addedBreaks;

  // The new chunks take the old ones' places; only the difference moves the rest.
  const auto at = [this](std::size_t index) {
    return chunks_.begin() + static_cast<std::ptrdiff_t>(index);
  };
  const std::size_t reused = std::min(count, last - first);
  std::move(laid.begin(), laid.begin() + static_cast<std::ptrdiff_t>(reused), at(first));
  if (count > reused) {
    chunks_.insert(at(first + reused),
                   std::make_move_iterator(laid.begin() + static_cast<std::ptrdiff_t>(reused)),
                   std::make_move_iterator(laid.end()));
  } else {
    chunks_.erase(at(first + reused), at(last));
  }
  renumberFrom(first);
  return first + count;
}

void TextStore::replace(std::size_t pos, std::size_t count, std::u16string_view text) {
  pos = std::min(pos, size_);
  count = std::min(count, size_ - pos);
  if (count == 0 && text.empty()) return;
  if (chunks_.empty()) {
    [[maybe_unused]] const std::size_t end = relay(0, 0, {text});
    assert(holdsInvariants(0, end));
    return;
  }

  // Most edits stay inside one chunk and leave it within its bounds: a typed
  // key, a deleted character.
  const std::size_t first = pos == size_ ? chunks_.size() - 1 : chunkIndex(pos);
  Chunk& chunk = chunks_[first];
  const std::size_t offset = pos - starts_[first];
  const bool inside = offset + count <= chunk.text.size();
  const std::size_t newSize = chunk.text.size() - count + text.size();
  const bool balanced =
      newSize > 0 && newSize <= kMost && (newSize >= kFewest || chunks_.size() == 1);
  if (inside && balanced) {
    const std::size_t removedBreaks =
        CountLineBreaks(std::u16string_view(chunk.text).substr(offset, count));
    const std::size_t addedBreaks = CountLineBreaks(text);
    chunk.text.replace(offset, count, text);
    chunk.lineBreaks = chunk.lineBreaks - removedBreaks + addedBreaks;
    lineBreaks_ = lineBreaks_ - removedBreaks + addedBreaks;
    renumberFrom(first + 1);
    assert(holdsInvariants(first, first + 1));
    return;
  }

  // Otherwise the chunks the edit touches are laid anew from what it keeps of
  // them and the inserted text; too little for a chunk of its own joins a
  // neighbour, and too much is split.
  const std::size_t end = pos + count;
  const std::size_t lastTouched = count == 0 ? first : chunkIndex(end - 1);
  const std::u16string_view head = std::u16string_view(chunk.text).substr(0, offset);
  const std::u16string_view tail =
      std::u16string_view(chunks_[lastTouched].text).substr(end - starts_[lastTouched]);
  const std::size_t kept = head.size() + text.size() + tail.size();
  std::size_t from = first;
  std::size_t to = lastTouched + 1;
  std::u16string_view before;
  std::u16string_view after;
  if (kept > 0 && kept < kFewest) {
    if (from > 0) {
      before = chunks_[--from].text;
    } else if (to < chunks_.size()) {
      after = chunks_[to++].text;
    }
  }
  [[maybe_unused]] const std::size_t laidEnd = relay(from, to, {before, head, text, tail, after});
  assert(holdsInvariants(from, laidEnd));
}

std::vector<std::size_t> TextStore::chunkSizes() const {
  std::vector<std::size_t> sizes;
  sizes.reserve(chunks_.size());
  for (const Chunk& chunk : chunks_) sizes.push_back(chunk.text.size());
  return sizes;
}

bool TextStore::holdsInvariants(std::size_t countFrom, std::size_t countTo) const {
  if (starts_.size() != chunks_.size()) return false;
  std::size_t start = 0;
  std::size_t breaks = 0;
  for (std::size_t i = 0; i < chunks_.size(); ++i) {
    const Chunk& chunk = chunks_[i];
    const std::size_t size = chunk.text.size();
    if (size == 0 || size > kMost || (size < kFewest && chunks_.size() > 1)) return false;
    if (starts_[i] != start) return false;
    if (i >= countFrom && i < countTo && chunk.lineBreaks != CountLineBreaks(chunk.text)) {
      return false;
    }
    start += size;
    breaks += chunk.lineBreaks;
  }
  return start == size_ && breaks == lineBreaks_;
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
