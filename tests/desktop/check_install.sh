#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks what lands there:
# exactly the expected files, icons of their stated sizes, and a desktop entry and
# AppStream metadata that their validators accept.
# Usage: check_install.sh BUILD_FOLDER APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
here=$(dirname "$0")
source "$here/installed_files.sh"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

actual=$(cd "$stage/usr" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
expected=$(installed_files "$id")
[[ "$actual" == "$expected" ]] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"
[[ -x "$stage/usr/bin/torvane" ]] || fail "torvane is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$stage"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "${width}x${height}" == "$folder" ]] || fail "$png is ${width}x${height}"
done

desktop=$stage/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=torvane %f' "$desktop" || fail "Exec is not 'torvane %f'"
grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
# Documents are .txt files: claiming a type would open every text file in Torvane.
! grep -q '^MimeType=' "$desktop" || fail "the desktop entry claims a MIME type"

metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metadata"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
  fail "the metadata does not name GPL-3.0-or-later"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
echo "installed and valid: $(echo "$actual" | wc -l) files"
