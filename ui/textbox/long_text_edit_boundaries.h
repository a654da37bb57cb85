#pragma once

#include <cstddef>
#include <utility>

#include "ui/textbox/text_store.h"

namespace torvane::ui {

// Where the text box's caret may stop and what a word is, as QPlainTextEdit
// answers them: grapheme clusters (a letter with its accents, an emoji
// sequence, never half of a surrogate pair) and QTextLayout's word moves. Each
// is found in a window of a few hundred characters around the position, read
// from the store, so its cost does not grow with the text.

// The nearest cluster boundary after pos (the line break counts as one
// cluster); text.size() at the end.
std::size_t NextClusterBoundary(const TextStore& text, std::size_t pos);
// The nearest cluster boundary before pos; 0 at the start.
std::size_t PreviousClusterBoundary(const TextStore& text, std::size_t pos);
// pos itself when it is a cluster boundary, otherwise the next one.
std::size_t ClusterBoundaryAtOrAfter(const TextStore& text, std::size_t pos);
bool IsClusterBoundary(const TextStore& text, std::size_t pos);

// The code point before pos, as Backspace removes it: both halves of a pair.
std::size_t PreviousCodePoint(const TextStore& text, std::size_t pos);

// Ctrl+Right and Ctrl+Left (QTextCursor::NextWord / PreviousWord): past the word
// or run of punctuation and the blanks after it; across a line break by one.
std::size_t NextWordStop(const TextStore& text, std::size_t pos);
std::size_t PreviousWordStop(const TextStore& text, std::size_t pos);

// The word a double click or a screen reader's word query finds at pos
// (QTextCursor's StartOfWord, then EndOfWord): [first, second).
std::pair<std::size_t, std::size_t> WordAround(const TextStore& text, std::size_t pos);

// The sentence holding pos within its line, by QTextBoundaryFinder.
std::pair<std::size_t, std::size_t> SentenceAround(const TextStore& text, std::size_t pos);

}  // namespace torvane::ui
