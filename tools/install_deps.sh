#!/usr/bin/env bash
# Installs the Debian packages that one use of the project needs, and only those
# that are missing, so a second run costs nothing.
# Usage: install_deps.sh [run|test]
#   run   building and running the program: the compiler, CMake, Ninja, Qt, fonts
#   test  all of run, and what the tests, the benchmarks and the package need
#         (the default)
# Nothing installed is upgraded on purpose (no recommends, no upgrade); apt still
# upgrades a package that a new one needs at a newer version: on a Debian 12
# without its latest updates, Qt's tools need perl, and perl from the security
# updates needs perl-base of the same version.
set -euo pipefail

run=(
  cmake ninja-build g++ qt6-base-dev
  # Qt draws with whatever faces are installed; the window is laid out for these.
  fonts-dejavu-core fonts-liberation2
)
test=(
  clang libclang-rt-dev g++-aarch64-linux-gnu
  libgtest-dev libgmock-dev libbenchmark-dev
  cups cups-client printer-driver-cups-pdf poppler-utils
  xvfb xauth
  # The text box's screen-reader test runs on a private accessibility bus.
  dbus-daemon at-spi2-core
  # The installed files' and the package's checks; devscripts has hardening-check.
  desktop-file-utils appstream dpkg-dev file lintian devscripts
)

case ${1:-test} in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# Waits for another apt run to end rather than failing.
"${sudo[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}"
