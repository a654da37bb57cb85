#include "core/vector_paths.h"

namespace torvane {

#if defined(TORVANE_AVX512_LOOPS)
bool ProcessorHasAvx512Features();  // vector_paths_x86.cpp
#endif

Loops FastestLoops() {
#if defined(TORVANE_AVX512_LOOPS)
  static const Loops fastest = ProcessorHasAvx512Features() ? Loops::Avx512 : Loops::Portable;
  return fastest;
#else
  return Loops::Portable;
#endif
}

}  // namespace torvane
