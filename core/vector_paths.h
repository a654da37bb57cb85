#pragma once

// Which vector loops this build holds and this processor can run: the one place
// that says so. A build holds the AVX-512 loops (the *_avx512.cpp files) only
// for an x86-64 target with the CMake option TORVANE_VECTOR on, which then
// defines TORVANE_AVX512_LOOPS for every user of the core library; any other
// build has the portable loops alone, and every answer here is false.
namespace torvane {

#if defined(TORVANE_AVX512_LOOPS)
inline constexpr bool kBuiltWithAvx512Loops = true;
#else
inline constexpr bool kBuiltWithAvx512Loops = false;
#endif

// Whether the AVX-512 loops may run: built in, and the processor has every
// feature that any of them uses (avx512_x86.h lists them). Checked once.
bool HasAvx512Loops();

}  // namespace torvane
