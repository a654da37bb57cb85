#pragma once

// What every AVX-512 loop of the program shares: the intrinsics, the one target
// attribute that lets a function use the instructions, and the warnings that
// GCC's intrinsics raise by themselves. Only *_avx512.cpp and *_x86.cpp files,
// which CMake builds for x86-64 alone, include this.
#if !defined(__x86_64__)
#error "avx512_x86.h is for x86-64 targets only"
#endif

#include <immintrin.h>

// The features that vector_paths_x86.cpp checks, as the compiler spells them.
#define TORVANE_AVX512_FEATURES "avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,popcnt"

// Marks a function that may use those instructions, and only those; call one
// only where FastestLoops() is Loops::Avx512.
#define TORVANE_AVX512 __attribute__((target(TORVANE_AVX512_FEATURES)))

// GCC 12's intrinsics make their "undefined" vectors by initialising a variable
// with itself, which its own uninitialised-use warnings then report. The
// pragmas are GCC's own: Clang does not know -Wmaybe-uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#define TORVANE_BEGIN_INTRINSICS                                                       \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"") \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define TORVANE_END_INTRINSICS _Pragma("GCC diagnostic pop")
#else
#define TORVANE_BEGIN_INTRINSICS
#define TORVANE_END_INTRINSICS
#endif
