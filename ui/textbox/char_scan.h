#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace torvane::ui {

// Scans of long texts four characters at a time in a 64-bit word, in any
// processor's plain integer code; a character-at-a-time loop costs most of a
// command's time at 100 MiB.
namespace char_scan {

inline constexpr std::size_t kBlock = 64;
inline constexpr std::uint64_t kLanes = 0x0001000100010001;
inline constexpr std::uint64_t kLaneTops = 0x8000800080008000;

inline std::uint64_t Load(const char16_t* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Non-zero when some 16-bit lane of word is zero.
inline std::uint64_t ZeroLane(std::uint64_t word) {
  return (word - kLanes) & ~word & kLaneTops;
}

inline std::uint64_t LaneIs(std::uint64_t word, char16_t c) {
  return ZeroLane(word ^ (c * kLanes));
}

// The first position at or after from where isChar holds; wordMayHold(word) must
// be non-zero whenever one of the word's four characters might.
template <typename WordTest, typename CharTest>
std::size_t Find(std::u16string_view text, std::size_t from, WordTest wordMayHold,
                 CharTest isChar) {
  while (from < text.size()) {
    if (from + kBlock <= text.size()) {
      std::uint64_t any = 0;
      for (std::size_t i = 0; i < kBlock; i += 4) any |= wordMayHold(Load(text.data() + from + i));
      if (any == 0) {
        from += kBlock;
        continue;
      }
    }
    const std::size_t end = std::min(text.size(), from + kBlock);
    for (; from < end; ++from) {
      if (isChar(text[from])) return from;
    }
  }
  return std::u16string_view::npos;
}

}  // namespace char_scan

// How many times c occurs in text.
inline std::size_t CountOf(std::u16string_view text, char16_t c) {
  const auto word = [c](std::uint64_t w) { return char_scan::LaneIs(w, c); };
  const auto is = [c](char16_t x) { return x == c; };
  std::size_t count = 0;
  for (std::size_t at = char_scan::Find(text, 0, word, is); at != text.npos;
       at = char_scan::Find(text, at + 1, word, is)) {
    ++count;
  }
  return count;
}

// The first CR, U+2028 or U+2029 at or after from: the line breaks the box stores as LF.
inline std::size_t FindForeignLineBreak(std::u16string_view text, std::size_t from) {
  return char_scan::Find(
      text, from,
      [](std::uint64_t w) {
        return char_scan::LaneIs(w, u'\r') |
               char_scan::LaneIs(w & (0xFFFE * char_scan::kLanes), u'\x2028');
      },
      [](char16_t c) { return c == u'\r' || c == u'\x2028' || c == u'\x2029'; });
}

}  // namespace torvane::ui
