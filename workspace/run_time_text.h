#pragma once

#include <string>

namespace torvane {

// A single-precision number as the status area shows it: at most seven
// significant digits, no trailing zeros, no point for a whole number, "0." before
// a fraction, and always '.' as the decimal point. Values from 0.0001 up to (not
// including) 10000000 are written out ("0.0001234", "1234.5"); smaller and
// larger ones in scientific form ("1.234E-05", "1.5E+07").
std::u16string RunTimeText(float seconds);

}  // namespace torvane
