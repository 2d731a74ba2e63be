#!/usr/bin/env bash
# Builds the Debian package from a release build and checks it as a player's machine meets it:
# its name and fields, the libraries and faces it pulls in on a bare system, lintian, the
# files it installs, and the installed program starting up.
#
#     tests/install/check_package.sh BUILD_DIR VERSION ICON_SIZES   (ICON_SIZES "16;24;...")
set -euo pipefail
# Under pipefail a reader that stops early (head, grep -q) fails the pipeline whenever the
# writer is still writing, on a busy machine now and then: the readers here read to the end.
export LC_ALL=C.UTF-8  # the checks read Russian texts
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath -m "$1")"
version="$2"
icon_sizes="$3"
app_id=example.tyldo.Zorgaly
fail() { echo "FAIL: $*"; exit 1; }

deb="$("$here/../../scripts/package.sh" "$build" | tail -n 1)"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "zorgaly_${version}_${arch}.deb" ] || fail "the package is $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zorgaly ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# The synopsis and the description are Russian, like the game.
field Description | sed -n 1p | grep -P '\p{Cyrillic}' >/dev/null || fail "the synopsis is not Russian"
field Description | tail -n +2 | grep -P '\p{Cyrillic}' >/dev/null || fail "the description is not Russian"

# Depends: every library the program is linked with, as dpkg-shlibdeps finds its package,
# and the faces the screens are drawn in, which no library names.
depends="$(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (:].*//')"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/zorgaly"
[ -x "$program" ] || fail "no program in /usr/games"
# The package owning a file, by the path as given or as resolved (with /lib a link to /usr/lib,
# dpkg knows a library under one of the two).
owner_of() { { dpkg -S "$1" || dpkg -S "$(realpath "$1")"; } 2>/dev/null | sed -n 1p | cut -d: -f1; }
libraries="$(ldd "$program")"
for library in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
  owner="$(owner_of "$(awk -v l="$library" '$1 == l { print $3 }' <<<"$libraries")")"
  [ -n "$owner" ] || fail "no installed package ships $library"
  grep -qx "$owner" <<<"$depends" || fail "the program needs $library from $owner, not in Depends"
done
for face in fonts-comfortaa fonts-liberation2; do
  grep -qx "$face" <<<"$depends" || fail "Depends lacks $face"
done

# On a bare system those dependencies bring the readers of the pictures (GIF and JPEG) and the
# X11 platform plugin: Qt loads them at run time, so no library check can see them.
closure="$(/usr/bin/python3 "$here/dependency_closure.py" "$deb")"
for plugin in imageformats/libqgif.so imageformats/libqjpeg.so platforms/libqxcb.so; do
  owner="$(dpkg -S "*/qt6/plugins/$plugin" | sed -n 1p | cut -d: -f1)"
  [ -n "$owner" ] || fail "no installed package ships $plugin"
  grep -qx "$owner" <<<"$closure" || fail "$plugin comes with $owner, which the package does not pull in"
done
echo "dependencies: $(wc -l <<<"$closure") packages on a bare system, with the Qt plugins and both faces"

# Lintian: no error and no warning.
lintian --pedantic --fail-on error,warning "$deb" || fail "lintian"

# The files, exactly.
diff -u <( (cat <<EOF
usr/games/zorgaly
usr/share/applications/$app_id.desktop
usr/share/doc/zorgaly/changelog.gz
usr/share/doc/zorgaly/copyright
$(for size in ${icon_sizes//;/ }; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"; done)
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/man/man6/zorgaly.6.gz
usr/share/man/ru/man6/zorgaly.6.gz
usr/share/metainfo/$app_id.metainfo.xml
EOF
) | LC_ALL=C sort) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) || fail "the file list"
# A new version is told in the changelog and in the metainfo's releases.
zcat "$root/usr/share/doc/zorgaly/changelog.gz" | sed -n 1p | grep "^zorgaly ($version) " >/dev/null ||
  fail "the changelog's latest entry is not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $version"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
/usr/bin/python3 "$here/check_languages.py" \
  "$root/usr/share/applications/$app_id.desktop" "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The installed program, not the build's, starts and shows its main menu.
/usr/bin/python3 -B "$here/start_installed.py" "$program" "$build/installed-program.log" ||
  { cat "$build/installed-program.log"; fail "the installed program"; }
echo "package: $deb"
