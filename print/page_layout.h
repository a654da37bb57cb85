#pragma once

#include <cstdint>
#include <string_view>

#include "print/printer.h"

namespace torvane {

// The lines of a numbered page before page 9: its header, 4 empty lines and 60
// text lines. Page 9 has as many text lines as the text needs.
inline constexpr int kLinesPerNumberedPage = 65;

// Prints the text as one whole job: the printer font, then numbered pages of a
// header, 4 empty lines and text lines of eight spaces and the next 88
// characters, cut wherever the 88th falls. Pages 1 to 8 hold 60 text lines each;
// page 9 holds all the rest. Depends on nothing but its arguments.
void LayOutPages(std::u16string_view text, std::u16string_view faceName, std::int16_t pointSize,
                 Printer& printer);

}  // namespace torvane
