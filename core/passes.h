#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/cipher_alphabet.h"

namespace torvane {

struct ForwardPassResult {
  std::u16string text;
  // Sum of the reference positions of the input's characters of the set; the
  // same for every alphabet (and for none).
  std::int64_t positionTotal = 0;
};

// Reference order into `alphabet` ("Decipher", the automatic search). Characters
// outside the set are dropped; no alphabet (nullptr) gives the empty text.
ForwardPassResult ForwardPass(std::u16string_view input, const CipherAlphabet* alphabet);

// `alphabet` back into reference order ("Create Cipher"); undoes ForwardPass.
std::u16string BackwardPass(std::u16string_view input, const CipherAlphabet* alphabet);

}  // namespace torvane
