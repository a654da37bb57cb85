#pragma once

// How the program chooses its inner loops: the one place that says so. Every
// loop with a vector form comes in two sets, the portable loops (plain C++ that
// every build holds and every processor runs) and the AVX-512 loops (the
// *_avx512.cpp files). A build holds the AVX-512 loops only for an x86-64
// target with the CMake option TORVANE_VECTOR on, which then defines
// TORVANE_AVX512_LOOPS for every user of the core library.
//
// Each entry point with both sets takes a Loops value, by default
// FastestLoops(), and picks its loop in one form:
//
//   if constexpr (kBuiltWithAvx512Loops) {
//     if (loops == Loops::Avx512) return NameAvx512(...);
//   }
//   return NamePortable(...);
//
// The `if constexpr` keeps a build without the AVX-512 loops from naming them;
// tests and benchmarks pass Loops::Portable to compare the two sets.
namespace torvane {

#if defined(TORVANE_AVX512_LOOPS)
inline constexpr bool kBuiltWithAvx512Loops = true;
#else
inline constexpr bool kBuiltWithAvx512Loops = false;
#endif

enum class Loops { Portable, Avx512 };

// Avx512 where the build holds those loops and the processor has every feature
// that any of them uses (avx512_x86.h lists them), Portable everywhere else.
// Checked once.
Loops FastestLoops();

}  // namespace torvane
