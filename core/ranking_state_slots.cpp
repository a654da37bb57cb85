#include "core/ranking_state_slots.h"

#include "core/search_letter_codes.h"

namespace torvane::ranking {

static_assert(search::kCapitalFlag == 32 && search::kNonLetterCode == 64,
              "a letter's state is its code's low five bits");

void StateSlotsPortable(const std::uint8_t* codes, std::size_t count, std::uint8_t* states,
                        std::uint16_t* slots) {
  for (std::size_t at = 0; at < count; ++at) {
    const std::uint8_t code = codes[at];
    const auto state = code == search::kNonLetterCode ? std::uint8_t{english::kNotALetter}
                                                      : static_cast<std::uint8_t>(code & 31);
    states[at + 2] = state;
    slots[at] =
        static_cast<std::uint16_t>((states[at] * kSlotRadix + states[at + 1]) * kSlotRadix + state);
  }
}

void StateSlots(const std::uint8_t* codes, std::size_t count, std::uint8_t* states,
                std::uint16_t* slots, Loops loops) {
  if constexpr (kBuiltWithAvx512Loops) {
    if (loops == Loops::Avx512) return StateSlotsAvx512(codes, count, states, slots);
  }
  StateSlotsPortable(codes, count, states, slots);
}

}  // namespace torvane::ranking
