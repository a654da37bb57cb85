#include "core/search_cpu.h"

namespace torvane::search {

bool HasAvx512Vbmi2() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool supported =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
      __builtin_cpu_supports("avx512vbmi2");
  return supported;
#else
  return false;
#endif
}

}  // namespace torvane::search
