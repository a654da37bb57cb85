#include "workspace/run_time_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace torvane {
namespace {

constexpr int kSignificantDigits = 7;
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = kSignificantDigits - 1;

// The value rounded to seven significant digits: its digits without trailing
// zeros and the decimal exponent of the first one.
struct Rounded {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Rounded RoundToSignificantDigits(float value) {
  std::array<char, 32> buffer{};
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string text(buffer.data(), written.ptr);  // like "-1.234500e-05"
  Rounded rounded;
  rounded.negative = text.front() == '-';
  const std::size_t mantissaStart = rounded.negative ? 1 : 0;
  const std::size_t exponentMark = text.find('e');
  for (std::size_t at = mantissaStart; at < exponentMark; ++at) {
    if (text[at] != '.') rounded.digits.push_back(text[at]);
  }
  rounded.exponent = std::stoi(text.substr(exponentMark + 1));
  while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
  return rounded;
}

std::string FixedText(const Rounded& rounded) {
  const int digitCount = static_cast<int>(rounded.digits.size());
  if (rounded.exponent < 0) {
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-rounded.exponent - 1), '0');
    return text += rounded.digits;
  }
  const int wholeDigits = rounded.exponent + 1;
  if (digitCount <= wholeDigits) {
    return rounded.digits + std::string(static_cast<std::size_t>(wholeDigits - digitCount), '0');
  }
  return rounded.digits.substr(0, static_cast<std::size_t>(wholeDigits)) + "." +
         rounded.digits.substr(static_cast<std::size_t>(wholeDigits));
}

std::string ScientificText(const Rounded& rounded) {
  std::string text = rounded.digits.substr(0, 1);
  if (rounded.digits.size() > 1) {
    text += '.';
    text += rounded.digits.substr(1);
  }
  const int magnitude = std::abs(rounded.exponent);
  text += rounded.exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

}  // namespace

std::u16string RunTimeText(float seconds) {
  std::string text;
  if (!std::isfinite(seconds)) {
    text = std::isnan(seconds) ? "NaN" : (seconds < 0 ? "-Infinity" : "Infinity");
  } else if (seconds == 0) {
    text = "0";
  } else {
    const Rounded rounded = RoundToSignificantDigits(seconds);
    const bool fixed =
        rounded.exponent >= kSmallestFixedExponent && rounded.exponent <= kLargestFixedExponent;
    // Appends only: prepending to a temporary trips GCC 12's false -Wrestrict at -O3.
    if (rounded.negative) text += '-';
    text += fixed ? FixedText(rounded) : ScientificText(rounded);
  }
  return {text.begin(), text.end()};
}

}  // namespace torvane
