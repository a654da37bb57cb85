#include "print/page_layout.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace torvane {
namespace {

constexpr std::u16string_view kLinePrefix = u"        ";
constexpr std::size_t kCharactersPerLine = 88;
constexpr std::size_t kTextLinesPerPage = 60;
constexpr std::size_t kCharactersPerPage = kCharactersPerLine * kTextLinesPerPage;
constexpr int kEmptyLinesAfterHeader = 4;
static_assert(kLinesPerNumberedPage == 1 + kEmptyLinesAfterHeader + kTextLinesPerPage);

// Each page's header as printed, its spaces included; the last page takes all
// the rest of the text.
constexpr std::array<std::u16string_view, 9> kHeaders{
    u"  Page (1)   ", u"  Page (2)", u"  Page (3)  ", u"  Page (4)  ", u"  Page (5)  ",
    u" Page (6)",     u" Page (7)",  u"Page (8)",     u"Page (9)",
};
constexpr std::size_t kPageCount = kHeaders.size();

// A page is started once the text reaches its first position, so a text that
// exactly fills a page is followed by an empty one; page 1 is always printed.
std::size_t PagesFor(std::size_t length) {
  return std::min(length / kCharactersPerPage + 1, kPageCount);
}

// 60 on every page but the last numbered one, which has one line for each
// started run of 88 characters left.
std::size_t TextLinesOn(std::size_t pageIndex, std::size_t length) {
  if (pageIndex + 1 < kPageCount) return kTextLinesPerPage;
  const std::size_t start = pageIndex * kCharactersPerPage;
  const std::size_t rest = length > start ? length - start : 0;
  return (rest + kCharactersPerLine - 1) / kCharactersPerLine;
}

// Up to 88 characters from the 0-based start; empty past the end of the text.
std::u16string_view ChunkAt(std::u16string_view text, std::size_t start) {
  if (start >= text.size()) return {};
  return text.substr(start, kCharactersPerLine);
}

void PrintPage(std::u16string_view text, std::size_t pageIndex, Printer& printer) {
  printer.printLine(kHeaders[pageIndex]);
  for (int line = 0; line < kEmptyLinesAfterHeader; ++line) printer.printLine(u"");
  const std::size_t pageStart = pageIndex * kCharactersPerPage;
  const std::size_t lines = TextLinesOn(pageIndex, text.size());
  for (std::size_t line = 0; line < lines; ++line) {
    printer.printLine(kLinePrefix, ChunkAt(text, pageStart + line * kCharactersPerLine));
  }
}

}  // namespace

void LayOutPages(std::u16string_view text, std::u16string_view faceName, std::int16_t pointSize,
                 Printer& printer) {
  printer.setFaceName(faceName);
  printer.setFontSize(static_cast<float>(pointSize));
  const std::size_t pages = PagesFor(text.size());
  for (std::size_t pageIndex = 0; pageIndex < pages; ++pageIndex) {
    if (pageIndex > 0) printer.newPage();
    PrintPage(text, pageIndex, printer);
  }
  printer.endDocument();
}

}  // namespace torvane
