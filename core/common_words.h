#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torvane {

// The words whose hits score a candidate plain text, in counting order. The
// capitalised ones are words of their own beside their small forms.
inline constexpr std::array<std::u16string_view, 29> kCommonWords = {
    u"to", u"the",  u"then", u"you",  u"there", u"Im",   u"who", u"am",  u"where", u"is",
    u"do", u"when", u"how",  u"ok",   u"are",   u"them", u"now", u"in",  u"their", u"always",
    u"if", u"be",   u"have", u"been", u"If",    u"In",   u"OK",  u"How", u"Now"};

inline constexpr std::int64_t kCommonWordCount = static_cast<std::int64_t>(kCommonWords.size());

// Hits of all common words in `text`: case-sensitive, overlapping, and inside
// longer words too ("there" holds "the" and "there").
std::int64_t CountCommonWords(std::u16string_view text);

}  // namespace torvane
