#!/usr/bin/env bash
# Runs the text box's accessibility event test where Qt sees a screen reader:
# its own D-Bus session with the AT-SPI bus, an X server (Xvfb) and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON. Without them Qt sends no accessibility events
# at all, and the test skips itself.
#
# usage: with_screen_reader_bus.sh path/to/torvane_ui_tests
# Exits 77 (skipped) where the machine lacks dbus-run-session, the AT-SPI bus
# launcher or xvfb-run.
set -euo pipefail

ui_tests=$1
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null || [[ ! -x $launcher ]] ||
  ! command -v xvfb-run >/dev/null; then
  echo "skipped: needs dbus-run-session, $launcher and xvfb-run"
  exit 77
fi

# Passes only if the test ran and passed: skipped there would mean no bridge.
exec dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  bus=$!
  trap "kill $bus 2>/dev/null" EXIT
  sleep 1
  output=$(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb xvfb-run -a "$2" \
    --gtest_filter="AccessibleTextBoxEvents.*" 2>&1) || status=$?
  echo "$output"
  [[ ${status:-0} -eq 0 ]] && grep -q "^\[       OK \] AccessibleTextBoxEvents" <<<"$output"
' bash "$launcher" "$ui_tests"
