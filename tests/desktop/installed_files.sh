# Every file that an install puts under the prefix, sorted; sourced by the checks.
# $1: the application id.
installed_files() {
  local id=$1 size
  {
    echo bin/torvane
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for size in 16 22 24 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man1/torvane.1.gz
    echo share/doc/torvane/copyright
    echo share/doc/torvane/changelog.gz
  } | LC_ALL=C sort
}
