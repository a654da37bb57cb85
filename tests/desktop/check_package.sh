#!/usr/bin/env bash
# Builds the Debian package as `make package` does (its own build, Debian's
# hardening flags) and checks its name, its contents, its Depends, its copyright
# file, that lintian finds no error, no warning and no hardening tag, and that
# hardening-check passes on the program it installs.
# Usage: check_package.sh PACKAGE_BUILD_FOLDER APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
here=$(dirname "$0")
source "$here/installed_files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$here/../../packaging/build_package.sh" "$build" >"$out/build.log" 2>&1 ||
  fail "building the package: $(tail -n 40 "$out/build.log")"
package=$build/torvane_${version}_$(dpkg --print-architecture).deb
[[ -f "$package" ]] || fail "no $(basename "$package"); $(tail -n 5 "$out/build.log")"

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

dpkg-deb -x "$package" "$out/root"
copyright=$out/root/usr/share/doc/torvane/copyright
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3\.$' "$copyright" ||
  fail "the copyright file does not point to /usr/share/common-licenses/GPL-3"

# Errors and warnings fail, and so does any hardening tag; lintian's hardening
# tags are notes, shown only with --display-info. Other notes are shown for a
# person to judge.
status=0
report=$(lintian --display-info --fail-on error,warning "$package" 2>&1) || status=$?
echo "$report" | grep -v 'running with root privileges' || true
[[ $status -eq 0 ]] || fail "lintian found errors or warnings"
! grep -q 'hardening-' <<<"$report" || fail "lintian found the program not hardened"

# PIE, stack protector, fortified functions, RELRO and immediate binding. Not
# control-flow protection: Debian 12's C start-up files are built without it, so
# no program linked there is marked for it, whatever its own flags.
hardening-check --nocfprotection "$out/root/usr/bin/torvane" || fail "hardening-check"
echo "package $(basename "$package") is sound"
