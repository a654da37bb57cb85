#!/usr/bin/env bash
# The test print queue is the default printer whatever the user's own CUPS
# settings say: runs the real print test through tools/with_print_queue.sh as a
# user whose ~/.cups/lpoptions, LPDEST and PRINTER all name another printer.
#
# usage: print_queue_isolation.sh path/to/torvane_ui_tests
# Exits 77 (skipped) outside tools/with_print_queue.sh, where the print test
# itself is skipped, so that a plain ctest never starts a scheduler.
set -euo pipefail

ui_tests=$1
here=$(cd "$(dirname "$0")/../.." && pwd)

if [[ -z "${TORVANE_PRINT_QUEUE:-}" ]]; then
  echo "skipped: run the tests through tools/with_print_queue.sh (as make test does)"
  exit 77
fi

user_home=$(mktemp -d "${TMPDIR:-/tmp}/torvane-user-home.XXXXXX")
trap 'rm -rf "$user_home"' EXIT
mkdir -p "$user_home/.cups"
printf 'Default Elsewhere\nDest Elsewhere sides=two-sided-long-edge\n' >"$user_home/.cups/lpoptions"
printf 'ServerName elsewhere.invalid\n' >"$user_home/.cups/client.conf"

# As from the user's own shell: none of the enclosing queue's settings.
status=0
output=$(env -u CUPS_SERVER -u CUPS_SERVERROOT -u TORVANE_PRINT_QUEUE -u TORVANE_PRINT_OUTPUT_DIR \
  HOME="$user_home" LPDEST=Elsewhere PRINTER=Elsewhere \
  "$here/tools/with_print_queue.sh" "$ui_tests" --gtest_filter='PrintWindow.*' 2>&1) || status=$?
if [[ $status -ne 0 ]] || ! grep -q '^\[  PASSED  \] 1 test' <<<"$output" ||
  grep -q '^\[  SKIPPED \]' <<<"$output"; then
  echo "$output"
  echo "FAILED: with the user's CUPS settings naming another printer, the print test did not pass"
  exit 1
fi
echo "the print test passed with ~/.cups/lpoptions, LPDEST and PRINTER naming another printer"
