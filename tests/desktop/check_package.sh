#!/usr/bin/env bash
# Builds the Debian package from the finished build, as `make package` does, and
# checks its name, its contents, its Depends, and that lintian finds no error.
# Usage: check_package.sh BUILD_FOLDER APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
here=$(dirname "$0")
source "$here/installed_files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.log")"
package=$out/torvane_${version}_$(dpkg --print-architecture).deb
[[ -f "$package" ]] || fail "no $(basename "$package"); cpack made: $(ls "$out")"

actual=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./usr/||' |
  LC_ALL=C sort)
expected=$(installed_files "$id")
[[ "$actual" == "$expected" ]] || fail "package contents differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  [[ "$depends" == *"$library ("* ]] || fail "Depends lacks $library"
done
[[ "$(dpkg-deb -f "$package" Version)" == "$version" ]] || fail "wrong version"

# Errors fail; warnings and notes are shown for a person to judge.
status=0
report=$(lintian --fail-on error "$package" 2>&1) || status=$?
echo "$report" | grep -v 'running with root privileges' || true
[[ $status -eq 0 ]] || fail "lintian found errors"
echo "package $(basename "$package") is sound"
