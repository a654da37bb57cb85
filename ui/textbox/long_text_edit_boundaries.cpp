#include "ui/textbox/long_text_edit_boundaries.h"

#include <QChar>
#include <QString>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string>

namespace torvane::ui {
namespace {

// Before a position, enough text to see the cluster it is in; after it, a
// cluster longer than this (a pile of accents) is cut at the window's edge.
constexpr std::size_t kClusterReachBack = 32;
constexpr std::size_t kClusterReach = 128;
// How far a word move, a word or a sentence is looked for either side.
constexpr std::size_t kWordReach = 4096;
// The first combining mark: no character below it joins its neighbours.
constexpr char16_t kFirstJoiner = u'\x0300';

// The characters QTextEngine counts as word separators: a run of them is a
// word of its own for the word keys.
bool IsWordSeparator(char16_t c) {
  switch (c) {
    case u'.':
    case u',':
    case u'?':
    case u'!':
    case u'@':
    case u'#':
    case u'$':
    case u':':
    case u';':
    case u'-':
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'{':
    case u'}':
    case u'=':
    case u'/':
    case u'+':
    case u'%':
    case u'&':
    case u'^':
    case u'*':
    case u'\'':
    case u'"':
    case u'`':
    case u'~':
    case u'|':
    case u'\\':
      return true;
    default:
      return false;
  }
}

bool IsBlank(char16_t c) {
  return QChar::isSpace(c);
}

bool InWord(char16_t c) {
  return !IsBlank(c) && !IsWordSeparator(c);
}

// A window [start, end) of text around pos that never splits a pair at its edges.
struct Window {
  std::size_t start = 0;
  std::u16string chars;

  std::size_t end() const { return start + chars.size(); }
};

Window Around(const TextStore& text, std::size_t pos, std::size_t back, std::size_t ahead) {
  std::size_t start = pos - std::min(pos, back);
  if (back > 0 && start > 0 && QChar::isLowSurrogate(text.at(start))) --start;
  std::size_t end = std::min(text.size(), pos + ahead);
  if (ahead > 0 && end < text.size() && QChar::isHighSurrogate(text.at(end - 1))) ++end;
  return {start, text.mid(start, end - start)};
}

QString ToQ(const std::u16string& chars) {
  return QString::fromUtf16(chars.data(), static_cast<qsizetype>(chars.size()));
}

// The line holding pos, as far as kWordReach either side of it.
Window LineAround(const TextStore& text, std::size_t pos) {
  Window window = Around(text, pos, kWordReach, kWordReach);
  const std::size_t at = pos - window.start;
  const std::size_t breakBefore =
      at == 0 ? std::u16string::npos : window.chars.rfind(u'\n', at - 1);
  const std::size_t breakAfter = window.chars.find(u'\n', at);
  if (breakAfter != std::u16string::npos) window.chars.resize(breakAfter);
  if (breakBefore != std::u16string::npos) {
    window.chars.erase(0, breakBefore + 1);
    window.start += breakBefore + 1;
  }
  return window;
}

// QTextLayout::previousCursorPosition with SkipWords, within chars, from at.
std::size_t PreviousWordIn(const std::u16string& chars, std::size_t at) {
  while (at > 0 && IsBlank(chars[at - 1])) --at;
  if (at > 0 && IsWordSeparator(chars[at - 1])) {
    while (at > 0 && IsWordSeparator(chars[at - 1])) --at;
  } else {
    while (at > 0 && InWord(chars[at - 1])) --at;
  }
  return at;
}

// QTextBoundaryFinder can put a grapheme boundary between the halves of a pair
// (seen after an Indic conjunct earlier in the window): never stop there.
bool SplitsPair(const TextStore& text, std::size_t pos) {
  return pos > 0 && pos < text.size() && QChar::isLowSurrogate(text.at(pos)) &&
         QChar::isHighSurrogate(text.at(pos - 1));
}

}  // namespace

std::size_t NextClusterBoundary(const TextStore& text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  if (text.at(pos) < kFirstJoiner && (pos + 1 == text.size() || text.at(pos + 1) < kFirstJoiner)) {
    return pos + 1;
  }
  const Window window = Around(text, pos, kClusterReachBack, kClusterReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, ToQ(window.chars));
  finder.setPosition(static_cast<qsizetype>(pos - window.start));
  const qsizetype next = finder.toNextBoundary();
  const std::size_t found = next < 0 ? window.end() : window.start + static_cast<std::size_t>(next);
  return SplitsPair(text, found) ? found + 1 : found;
}

std::size_t PreviousClusterBoundary(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos == 0) return 0;
  if (text.at(pos - 1) < kFirstJoiner && (pos == 1 || text.at(pos - 2) < kFirstJoiner)) {
    return pos - 1;
  }
  const Window window = Around(text, pos, kClusterReach, 1);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, ToQ(window.chars));
  finder.setPosition(static_cast<qsizetype>(pos - window.start));
  const qsizetype previous = finder.toPreviousBoundary();
  const std::size_t found =
      previous < 0 ? window.start : window.start + static_cast<std::size_t>(previous);
  return SplitsPair(text, found) ? found - 1 : found;
}

bool IsClusterBoundary(const TextStore& text, std::size_t pos) {
  if (pos == 0 || pos >= text.size()) return true;
  if (SplitsPair(text, pos)) return false;
  // Below U+0300 every character is a cluster of its own (the store holds no CR).
  if (text.at(pos - 1) < kFirstJoiner && text.at(pos) < kFirstJoiner) return true;
  const Window window = Around(text, pos, kClusterReachBack, 2);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, ToQ(window.chars));
  finder.setPosition(static_cast<qsizetype>(pos - window.start));
  return finder.isAtBoundary();
}

std::size_t ClusterBoundaryAtOrAfter(const TextStore& text, std::size_t pos) {
  return IsClusterBoundary(text, pos) ? std::min(pos, text.size()) : NextClusterBoundary(text, pos);
}

std::size_t PreviousCodePoint(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos == 0) return 0;
  if (pos >= 2 && QChar::isLowSurrogate(text.at(pos - 1)) &&
      QChar::isHighSurrogate(text.at(pos - 2))) {
    return pos - 2;
  }
  return pos - 1;
}

std::size_t NextWordStop(const TextStore& text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  if (text.at(pos) == u'\n') return pos + 1;
  Window window = Around(text, pos, 0, kWordReach);
  window.chars.resize(std::min(window.chars.size(), window.chars.find(u'\n')));
  const std::u16string& chars = window.chars;
  std::size_t at = 0;
  if (IsWordSeparator(chars[0])) {
    while (at < chars.size() && IsWordSeparator(chars[at])) ++at;
  } else {
    while (at < chars.size() && InWord(chars[at])) ++at;
  }
  while (at < chars.size() && IsBlank(chars[at])) ++at;
  return ClusterBoundaryAtOrAfter(text, pos + at);
}

std::size_t PreviousWordStop(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos == 0) return 0;
  if (text.at(pos - 1) == u'\n') return pos - 1;
  Window window = Around(text, pos, kWordReach, 0);
  const std::size_t lineBreak = window.chars.rfind(u'\n');
  if (lineBreak != std::u16string::npos) {
    window.chars.erase(0, lineBreak + 1);
    window.start += lineBreak + 1;
  }
  const std::size_t stop = window.start + PreviousWordIn(window.chars, window.chars.size());
  return IsClusterBoundary(text, stop) ? stop : PreviousClusterBoundary(text, stop);
}

std::pair<std::size_t, std::size_t> WordAround(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const Window line = LineAround(text, pos);
  const std::u16string& chars = line.chars;
  const std::size_t at = pos - line.start;
  // StartOfWord: nothing before the line's start, nor at its end after a blank
  // or a separator; otherwise back from one past pos.
  std::size_t start = at;
  if (at > 0) {
    const bool atEnd = at == chars.size();
    if (atEnd && !InWord(chars[at - 1])) return {pos, pos};
    start = PreviousWordIn(chars, atEnd ? at : at + 1);
  }
  // EndOfWord from there.
  std::size_t end = start;
  if (end < chars.size() && IsWordSeparator(chars[end])) {
    while (end < chars.size() && IsWordSeparator(chars[end])) ++end;
  } else {
    while (end < chars.size() && InWord(chars[end])) ++end;
  }
  return {line.start + start, line.start + end};
}

std::pair<std::size_t, std::size_t> SentenceAround(const TextStore& text, std::size_t pos) {
  pos = std::min(pos, text.size());
  const Window line = LineAround(text, pos);
  const auto at = static_cast<qsizetype>(pos - line.start);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, ToQ(line.chars));
  finder.setPosition(at);
  qsizetype previous = at;
  if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
    previous = finder.toPreviousBoundary();
  }
  const qsizetype next = finder.toNextBoundary();
  const std::size_t first =
      previous < 0 ? line.start : line.start + static_cast<std::size_t>(previous);
  const std::size_t second = next < 0 ? line.end() : line.start + static_cast<std::size_t>(next);
  return {first, second};
}

}  // namespace torvane::ui
