#include "core/avx512_x86.h"

namespace torvane {

bool ProcessorHasAvx512Features() {
  __builtin_cpu_init();
  // The list of TORVANE_AVX512_FEATURES; each check includes the operating
  // system saving the vector registers.
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
         __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("popcnt");
}

}  // namespace torvane
