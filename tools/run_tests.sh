#!/usr/bin/env bash
# Runs the test suite of each build folder given, then one short summary of all
# of them: tests passed, failed and skipped in each, with the failures' names.
# Fails if any test fails.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

status=0
summary=()
for build in "$@"; do
  echo "== tests in $build"
  log=$logs/$(basename "$build").log
  # Shown: what goes wrong, with the failing tests' own output, and ctest's closing
  # lines; not the start and the pass of each test, which stay in the log.
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" |
    grep --line-buffered -Ev '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
  [[ ${PIPESTATUS[0]} -eq 0 ]] || status=1

  # ctest's closing lines: "97% tests passed, 3 tests failed out of 395", then
  # the tests that did not run and those that failed, one "  12 - Name (Failed)" a line.
  total=$(sed -n 's/.*tests passed, [0-9]* tests\{0,1\} failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  failed_names=$(sed -n '/The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\)$/\1/p' "$log")
  skipped=$(sed -n '/The following tests did not run:/,/^$/ s/^[[:space:]]*[0-9]* - .*(Skipped)$/x/p' "$log" |
    wc -l)
  failed=0
  [[ -z "$failed_names" ]] || failed=$(wc -l <<<"$failed_names")
  if [[ -z "$total" ]]; then
    summary+=("$build: no test ran")
    status=1
    continue
  fi
  summary+=("$build: $((total - failed - skipped)) passed, $failed failed, $skipped skipped")
  while IFS= read -r name; do
    [[ -z "$name" ]] || summary+=("    FAILED $name")
  done <<<"$failed_names"
done

echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
