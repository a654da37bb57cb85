#!/usr/bin/env bash
# Builds the Debian package as a packager does: a build of its own, without the
# tests and benchmarks, compiled and linked with Debian's hardening flags
# (dpkg-buildflags with hardening=+all: fortified functions, stack protector,
# full RELRO with immediate binding, PIE) and without warnings as errors, then
# torvane_<version>_<arch>.deb from it. `make package` and the package test both
# come through here, so the test checks the package that users get.
# Usage: build_package.sh BUILD_FOLDER   (the package lands in BUILD_FOLDER)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)

# dpkg-buildflags maps the folder it runs in to "." in the debugging paths.
cd "$source"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with
# the compiler's.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Build type None, as Debian builds CMake projects: the flags above are all there is.
cmake -G Ninja -Wno-dev -S "$source" -B "$build" "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DTORVANE_BENCH=OFF -DTORVANE_WERROR=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build"
