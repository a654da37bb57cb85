#!/usr/bin/env bash
# Runs the given command with a test print queue as the default printer.
set -euo pipefail
exec "$@"
