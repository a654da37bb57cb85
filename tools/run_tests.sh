#!/usr/bin/env bash
# Runs the test suite of each build folder given, then one short summary of all
# of them: tests passed, failed and skipped in each, with the failures' names.
# Fails if any test fails. TORVANE_CTEST_REPEAT, when set, is passed to ctest's
# --repeat (the Windows run under Wine sets it).
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# One line per test from ctest's JUnit report: its outcome (passed, failed or
# skipped), a tab, its name, and for a test that did not run, why in brackets.
# ctest writes each <testcase> tag on a line of its own, followed by its
# <skipped> or <failure> tag; any text the tests printed is escaped, so no line
# of theirs starts with a tag.
outcomes() {
  awk '
    function attribute(line, name) {
      if (!match(line, " " name "=\"[^\"]*\"")) return ""
      return substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
    }
    function unescape(text) {
      gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text)
      gsub(/&quot;/, "\"", text); gsub(/&apos;/, "\047", text)
      gsub(/&amp;/, "\\&", text)
      return text
    }
    function flush() {
      if (name == "") return
      if (status == "run") outcome = "passed"
      else if (status == "disabled") outcome = "skipped"
      # Not run: skipped on purpose (a skip code or a skip message), or failed
      # to start, which ctest counts as a failure.
      else if (status == "notrun" && reason ~ /^SKIP_/) outcome = "skipped"
      else outcome = "failed"
      note = (status == "notrun" && outcome == "failed") ? " (" reason ")" : ""
      print outcome "\t" unescape(name) unescape(note)
      name = ""
    }
    /^[[:space:]]*<testcase / { flush(); name = attribute($0, "name"); status = attribute($0, "status"); reason = "" }
    /^[[:space:]]*<skipped / { reason = attribute($0, "message") }
    END { flush() }
  ' "$1"
}

status=0
summary=()
for build in "$@"; do
  echo "== tests in $build"
  junit=$logs/$(basename "$build").xml
  # Shown: what goes wrong, with the failing tests' own output, and ctest's closing
  # lines; not the start and the pass of each test.
  ctest --test-dir "$build" --output-on-failure --output-junit "$junit" -j "$(nproc)" \
    ${TORVANE_CTEST_REPEAT:+--repeat "$TORVANE_CTEST_REPEAT"} 2>&1 |
    grep --line-buffered -Ev '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
  [[ ${PIPESTATUS[0]} -eq 0 ]] || status=1

  results=$([[ -s "$junit" ]] && outcomes "$junit")
  if [[ -z "$results" ]]; then
    summary+=("$build: no test ran")
    status=1
    continue
  fi
  passed=$(grep -c '^passed' <<<"$results")
  failed=$(grep -c '^failed' <<<"$results")
  skipped=$(grep -c '^skipped' <<<"$results")
  summary+=("$build: $passed passed, $failed failed, $skipped skipped")
  while IFS=$'\t' read -r _ name; do
    summary+=("    FAILED $name")
  done < <(grep '^failed' <<<"$results")
  [[ $failed -eq 0 ]] || status=1
done

echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
