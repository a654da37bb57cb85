#!/usr/bin/env bash
# Checks the core without its x86 vector loops: builds and runs the core tests
# with TORVANE_VECTOR=OFF (so the portable loops are the only loops), then
# compiles every core file that is not x86-only for aarch64, syntax only.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-portable}

echo "== core tests without vector loops in $build"
cmake -G Ninja -Wno-dev -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVANE_VECTOR=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build "$build" --target torvane_core_tests -j "$(nproc)"
"$build/tests/torvane_core_tests" --gtest_brief=1

echo "== core for aarch64, syntax only"
status=0
cd "$here"
for file in core/*.h core/*.cpp; do
  case "$file" in *_avx512.* | *_x86.*) continue ;; esac
  # Each file on its own, a header through an include so that it is not the main file.
  echo "#include \"$file\"" |
    aarch64-linux-gnu-g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror \
      -I "$here" -x c++ - || { echo "does not compile for aarch64: $file"; status=1; }
done
[[ $status -eq 0 ]] && echo "every portable core file compiles for aarch64"
exit $status
