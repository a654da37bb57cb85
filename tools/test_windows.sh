#!/usr/bin/env bash
# make test-windows: builds the layers below the window (core, workspace, document,
# print) for 64-bit Windows with MinGW-w64, with and without the vector loops,
# warnings as errors, and runs their tests under Wine; ends with one summary line
# a build. The window itself needs Qt for Windows and is not built here.
#
# Everything lives in one folder (build-windows by default): GoogleTest built for
# Windows once, the two builds, and the Wine prefix they share. Every Wine process
# started for it is ended when this script ends.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-$here/build-windows}
mkdir -p "$root"
root=$(cd "$root" && pwd)

# What this needs beyond a Debian 12 base: kept apart from the lists of `make run`
# and `make test`, which need none of it.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 googletest)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  # Without recommends: Wine without its 32-bit half (wine32 needs i386), graphics,
  # sound and fonts, none of which a test program uses.
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine's 64-bit loader: Debian keeps it out of PATH, other systems name it wine.
wine=
for candidate in "$(command -v wine64 || true)" /usr/lib/wine/wine64 /usr/lib64/wine/wine64 \
  "$(command -v wine || true)"; do
  if [[ -n "$candidate" && -x "$candidate" ]]; then
    wine=$candidate
    break
  fi
done
if [[ -z "$wine" ]]; then
  echo "$0: Wine is missing" >&2
  exit 1
fi
wineserver=$(dirname "$wine")/wineserver
[[ -x "$wineserver" ]] || wineserver=wineserver

toolchain=$here/cmake/mingw-w64-x86_64.cmake
prefix=$root/wine
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cross=(-G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DTORVANE_WINE="$wine" -DTORVANE_WINEPREFIX="$prefix" "${launcher[@]}")

# The Wine server of this prefix and its services, started by the first program
# run under Wine (cmake/wine_run.sh): ended whatever the outcome.
# shellcheck disable=SC2317  # called by the trap
stop_wine() {
  if [[ -d "$prefix" ]]; then
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
  fi
}
trap stop_wine EXIT

# GoogleTest from Debian's sources, built for Windows once and kept in the build folder.
gtest=$root/googletest
if [[ ! -f "$gtest/stamp" ]]; then
  echo "== GoogleTest for Windows in $gtest"
  cmake "${cross[@]}" -S /usr/src/googletest -B "$root/googletest-build" \
    -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$root/googletest-build" -j "$(nproc)"
  cmake --install "$root/googletest-build" >/dev/null
  touch "$gtest/stamp"
fi

# The prefix made and Wine started before the builds, whose test discovery runs
# under Wine with a time limit that a first start on a busy machine could exceed.
echo "== Wine in $prefix"
"$here/cmake/wine_run.sh" "$wine" "$prefix" wineboot </dev/null >/dev/null 2>&1

builds=()
for variant in vector portable; do
  build=$root/$variant
  vector=ON
  [[ $variant == vector ]] || vector=OFF
  echo "== building for Windows in $build"
  cmake "${cross[@]}" -S "$here" -B "$build" -DTORVANE_GUI=OFF -DTORVANE_WERROR=ON \
    -DTORVANE_VECTOR=$vector -DCMAKE_PREFIX_PATH="$gtest" >/dev/null
  cmake --build "$build" -j "$(nproc)"
  builds+=("$build")
done

# A test whose program Wine fails to start (no output at all, once in many runs)
# runs once more; a test that fails twice still fails.
TORVANE_CTEST_REPEAT=until-pass:2 "$here/tools/run_tests.sh" "${builds[@]}"
