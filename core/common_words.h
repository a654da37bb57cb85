#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torvane {

// The words whose hits score a candidate plain text, in counting order. The
// capitalised ones are words of their own beside their small forms.
//
// The fast search takes any word of two to seven letters that starts with two
// small letters, a capital and a small letter, or two capitals (and then has
// only those two), and whose third letter, if any, is small; the words must
// differ. core/search_word_rules.h checks all of it while the program is built;
// docs/search-engine.md says how to add a word.
inline constexpr auto kCommonWords = std::to_array<std::u16string_view>({
    u"to", u"the",  u"then", u"you",  u"there", u"Im",   u"who", u"am",  u"where", u"is",
    u"do", u"when", u"how",  u"ok",   u"are",   u"them", u"now", u"in",  u"their", u"always",
    u"if", u"be",   u"have", u"been", u"If",    u"In",   u"OK",  u"How", u"Now",
});

inline constexpr std::int64_t kCommonWordCount = static_cast<std::int64_t>(kCommonWords.size());

// Hits of all common words in `text`: case-sensitive, overlapping, and inside
// longer words too ("there" holds "the" and "there").
std::int64_t CountCommonWords(std::u16string_view text);

}  // namespace torvane
