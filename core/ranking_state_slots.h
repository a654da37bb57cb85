#pragma once

#include <cstddef>
#include <cstdint>

#include "core/english_trigrams.h"
#include "core/vector_paths.h"

// The inner step of counting a source's trigrams of states: the search's
// letter codes (search_letter_codes.h) become states, and each state with the
// two before it becomes the slot of the trigram in the count table.
namespace torvane::ranking {

// Slots are in a radix of 28, so that "no state yet" (the 28th value) needs no
// branch: trigrams that hold it are the text's first two states.
inline constexpr int kSlotRadix = english::kStateCount + 1;
inline constexpr std::uint8_t kNoState = english::kStateCount;
inline constexpr std::size_t kSlotCount = kSlotRadix * kSlotRadix * kSlotRadix;

// `states` holds the two states before the codes (kNoState at the text's
// start) and room for `count` more, which this fills with the codes' states;
// slots[i] becomes the slot of the trigram that ends in the state of codes[i].
void StateSlots(const std::uint8_t* codes, std::size_t count, std::uint8_t* states,
                std::uint16_t* slots, Loops loops = FastestLoops());
void StateSlotsPortable(const std::uint8_t* codes, std::size_t count, std::uint8_t* states,
                        std::uint16_t* slots);
// Built for x86-64 alone (ranking_state_slots_avx512.cpp).
void StateSlotsAvx512(const std::uint8_t* codes, std::size_t count, std::uint8_t* states,
                      std::uint16_t* slots);

}  // namespace torvane::ranking
