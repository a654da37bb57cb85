#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/cipher_alphabet.h"
#include "core/vector_paths.h"

namespace torvane::search {

// What the search needs of every alphabet's result without building any of them.
struct AlphabetHits {
  // The length of every alphabet's result: the source's characters of the set.
  std::int64_t resultLength = 0;
  // hits[n - 1]: the common-word count of alphabet n's result.
  std::array<std::int64_t, kAlphabetCount> hits{};
};

// One pass over the source. A hit of a word in alphabet n's result is a hit of
// the word's inverse image in the source (less its characters outside the set),
// as every alphabet maps characters one to one. docs/search-engine.md explains
// the engine and its terms. Every step runs the given loops.
AlphabetHits CountHitsOfEveryAlphabet(std::u16string_view source, Loops loops = FastestLoops());

}  // namespace torvane::search
