#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/alphabet_capitals.h"
#include "core/character_class.h"
#include "core/cipher_alphabet.h"
#include "core/common_words.h"
#include "core/search_letter_codes.h"
#include "core/search_pair_index.h"

// What the fast search asks of the common words, checked while the program is
// built: a word that the pair slots cannot count stops the build, with the
// reason. The lengths the search works with follow from the list itself.
namespace torvane::search {

// The letters that pick a word's pair slot: its first two and the one after.
inline constexpr std::size_t kSlotLetters = 3;
// A long word's letters after those (its tail) are compared with the text as
// one 32-bit read of codes.
inline constexpr std::size_t kMostTailLetters = sizeof(std::uint32_t);
// All the tails that start at one slot are compared at once, as one vector of
// eight 32-bit lanes.
inline constexpr std::uint32_t kMostTailsAtASlot = 8;

namespace word_rules {

constexpr bool EveryWord(bool (*rule)(std::u16string_view)) {
  return std::all_of(kCommonWords.begin(), kCommonWords.end(), rule);
}

constexpr std::size_t LongestWord() {
  std::size_t longest = 0;
  for (const std::u16string_view word : kCommonWords) longest = std::max(longest, word.size());
  return longest;
}

constexpr bool AllDifferent() {
  for (std::size_t i = 0; i < kCommonWords.size(); ++i) {
    for (std::size_t j = i + 1; j < kCommonWords.size(); ++j) {
      if (kCommonWords[i] == kCommonWords[j]) return false;
    }
  }
  return true;
}

// The source letter (0 for A or a, 25 for Z or z) that alphabet `number` turns
// into each letter.
constexpr std::array<std::uint8_t, kLettersInAlphabet> SourceLetters(int number) {
  const std::array<char16_t, kLettersInAlphabet> capitals = AlphabetCapitals(number);
  std::array<std::uint8_t, kLettersInAlphabet> source{};
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    source[static_cast<std::size_t>(capitals[i] - u'A')] = static_cast<std::uint8_t>(i);
  }
  return source;
}

// The code of the source character that an alphabet, given by its
// SourceLetters, turns into `letter`.
constexpr std::uint8_t SourceCode(const std::array<std::uint8_t, kLettersInAlphabet>& source,
                                  char16_t letter) {
  if (IsSmallLetter(letter)) return source[static_cast<std::size_t>(LetterIndex(letter))];
  if (IsCapitalLetter(letter)) {
    return static_cast<std::uint8_t>(kCapitalFlag +
                                     source[static_cast<std::size_t>(LetterIndex(letter))]);
  }
  return kNonLetterCode;
}

// The most long words (more letters than kSlotLetters) that start at one pair
// slot, under all the alphabets together.
constexpr std::uint32_t MostLongWordsAtOneSlot() {
  std::array<std::uint32_t, kAlphabetCount * kCommonWords.size()> slots{};
  std::size_t count = 0;
  for (int number = 1; number <= kAlphabetCount; ++number) {
    const std::array<std::uint8_t, kLettersInAlphabet> source = SourceLetters(number);
    for (const std::u16string_view word : kCommonWords) {
      if (word.size() <= kSlotLetters) continue;
      slots[count++] = PairIndex(SourceCode(source, word[0]), SourceCode(source, word[1]),
                                 SourceCode(source, word[2]));
    }
  }
  std::sort(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count));
  std::uint32_t most = 0;
  std::uint32_t run = 0;
  for (std::size_t i = 0; i < count; ++i) {
    run = i > 0 && slots[i] == slots[i - 1] ? run + 1 : 1;
    most = std::max(most, run);
  }
  return most;
}

}  // namespace word_rules

// A counted position needs the codes of the longest word's other letters after it.
inline constexpr std::size_t kLookahead = word_rules::LongestWord() - 1;

static_assert(word_rules::EveryWord([](std::u16string_view word) { return word.size() >= 2; }),
              "a common word has at least two letters: the search counts each word at the "
              "letter pair it starts with");
static_assert(word_rules::LongestWord() <= kSlotLetters + kMostTailLetters,
              "a common word has at most seven letters: three pick its pair slot, and the rest "
              "are compared with the text as one 32-bit read of four letter codes");
static_assert(word_rules::EveryWord([](std::u16string_view word) {
                return std::all_of(word.begin(), word.end(), [](char16_t c) {
                  return IsSmallLetter(c) || IsCapitalLetter(c);
                });
              }),
              "a common word holds only the letters A to Z and a to z: the search reads every "
              "other character of the set as one and the same code");
static_assert(word_rules::EveryWord([](std::u16string_view word) {
                return word.size() < 2 || IsSmallLetter(word[1]) || IsCapitalLetter(word[0]);
              }),
              "a common word starts with two small letters, a capital and a small letter, or "
              "two capitals: a pair of small and capital letters has no slots");
static_assert(word_rules::EveryWord([](std::u16string_view word) {
                return word.size() <= 2 || !IsCapitalLetter(word[0]) || !IsCapitalLetter(word[1]);
              }),
              "a common word that starts with two capitals has no more letters: such a pair has "
              "one slot, with no room to tell the letters after it apart");
static_assert(word_rules::EveryWord([](std::u16string_view word) {
                return word.size() < 3 || IsSmallLetter(word[2]);
              }),
              "a common word's third letter is small: a pair's slots tell apart only the small "
              "letter that follows it, or none");
static_assert(word_rules::AllDifferent(),
              "the common words differ from each other: each position then adds at most one to "
              "the sum of an alphabet's slots, which keeps the wrapping counters exact");
static_assert(word_rules::MostLongWordsAtOneSlot() <= kMostTailsAtASlot,
              "no pair slot starts more than eight words of four letters or more, under all the "
              "alphabets together: a slot's tails are compared as one vector of eight");

}  // namespace torvane::search
