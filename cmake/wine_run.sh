#!/usr/bin/env bash
# Runs a Windows program under Wine, in the Wine prefix given: the cross build's
# emulator (cmake/mingw-w64-x86_64.cmake), for test discovery and for ctest.
#   wine_run.sh WINE PREFIX PROGRAM [ARGUMENT...]
#
# Wine's server and its services (services.exe, explorer.exe, ...) outlive the
# program that starts them and keep its standard output open: started from a test,
# they would hold ctest's or ninja's pipe until they end. So they are started here
# first, detached, with their output in a log beside the prefix; then each program
# finds them running and starts in tens of milliseconds rather than seconds. The
# server ends by itself once no program has used it for a while, its services with
# it; `WINEPREFIX=PREFIX wineserver -k` ends it at once.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 WINE PREFIX PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
wine=$1
export WINEPREFIX=$2
shift 2

# Quiet; no offer to fetch Wine's .NET and HTML engines, which nothing here uses;
# and no menu entries or file types for the prefix in the user's desktop.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}

wineserver=$(dirname "$wine")/wineserver
[[ -x "$wineserver" ]] || wineserver=wineserver
# Idle seconds before the server ends: longer than the build's longest gap
# between two test programs.
idle=120

# The server needs the prefix's folder; Wine fills an empty one on first use.
mkdir -p "$WINEPREFIX"
log=$WINEPREFIX.log
{
  # One caller at a time starts the server; the others wait for it, then find it.
  flock 9
  # The lock is not passed on: the server would hold it for its whole life.
  status=0
  "$wineserver" -p"$idle" </dev/null >>"$log" 2>&1 9>&- || status=$?
  case $status in
    # A new server: the prefix made on first use, the services started.
    0) "$wine" wineboot </dev/null >>"$log" 2>&1 9>&- ;;
    # One already runs for this prefix.
    2) ;;
    *)
      echo "$0: the Wine server did not start; see $log" >&2
      exit 1
      ;;
  esac
} 9>"$WINEPREFIX.lock"

exec "$wine" "$@"
