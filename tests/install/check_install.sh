#!/usr/bin/env bash
# Installs the game into a scratch folder and checks what a desktop reads from it.
set -euo pipefail
build="$1"
app_id="$2"
version="$3"
icon_sizes="$4"  # "16;24;...": the sizes the picture table gives the icon
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"

test -x "$root/usr/bin/zorgaly" || { echo "no program installed"; exit 1; }
desktop-file-validate "$share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml"
/usr/bin/python3 "$(dirname "$0")/check_languages.py" \
  "$share/applications/$app_id.desktop" "$share/metainfo/$app_id.metainfo.xml"

grep -qx "Icon=$app_id" "$share/applications/$app_id.desktop"
grep -qx "Categories=Game;ArcadeGame;" "$share/applications/$app_id.desktop"
grep -q "<release version=\"$version\"" "$share/metainfo/$app_id.metainfo.xml" ||
  { echo "the installed metainfo has no release $version"; exit 1; }
for size in ${icon_sizes//;/ }; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  test -f "$icon" || { echo "missing $icon"; exit 1; }
  got=$(file -b "$icon" | grep -o "$size x $size" || true)
  test -n "$got" || { echo "$icon is not $size x $size: $(file -b "$icon")"; exit 1; }
done
test -f "$share/icons/hicolor/scalable/apps/$app_id.svg"
echo "installed: program, desktop entry, metainfo, the icon at ${icon_sizes//;/, } pixels and scalable"
