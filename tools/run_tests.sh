#!/usr/bin/env bash
# Runs the test suite of each build folder given, and fails if any fails.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

status=0
for build in "$@"; do
  echo "== tests in $build"
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=1
done
exit $status
