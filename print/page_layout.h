#pragma once

#include <cstdint>
#include <string_view>

#include "print/printer.h"

namespace torvane {

// Prints the text as one whole job: the printer font, then numbered pages of a
// header, 4 empty lines and text lines of eight spaces and the next 88
// characters, cut wherever the 88th falls. Pages 1 to 8 hold 60 text lines each;
// page 9 holds all the rest. Depends on nothing but its arguments.
void LayOutPages(std::u16string_view text, std::u16string_view faceName, std::int16_t pointSize,
                 Printer& printer);

}  // namespace torvane
