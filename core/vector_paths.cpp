#include "core/vector_paths.h"

namespace torvane {

#if defined(TORVANE_AVX512_LOOPS)
bool ProcessorHasAvx512Features();  // vector_paths_x86.cpp
#endif

bool HasAvx512Loops() {
#if defined(TORVANE_AVX512_LOOPS)
  static const bool supported = ProcessorHasAvx512Features();
  return supported;
#else
  return false;
#endif
}

}  // namespace torvane
