#!/usr/bin/env bash
# The Debian package made in an optimised build folder: lintian finds no error or warning in
# it, its control fields and dependencies on the Debian libraries the program links, its file
# list, a program with no path of the build machine in it that plays level 1 from the
# package's own files, an install that apt can resolve, and the metainfo's screenshots made by
# the program for their URLs.
#   tests/packaging/package_test.sh PACKAGE_BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "$0")/installed_program.sh"
build=$(realpath "$1") source_dir=$(realpath "$2") version=$3
deb=$build/inkwall_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb (dev.sh package makes it)"

# Debian's own checks of a package: its copyright and changelog, where a game's program lies,
# the hardening of the program, and the rest.
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
  fail "lintian finds errors or warnings: $(grep -E '^(E|W):' "$work/lintian" || cat "$work/lintian")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = inkwall ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# The libraries by the start of their package names, which carry the library's version.
for wanted in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 \
  libbox2d libfmt libcurl libstdc++6 libc6 fonts-dejavu-core; do
  awk -v w="$wanted" 'index($0, w) == 1 { found = 1 } END { exit !found }' <<<"$names" ||
    fail "Depends has no $wanted: $depends"
done
! grep -qE -- '-dev$|^libasan|^libubsan' <<<"$names" || fail "Depends names build-only packages: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
id=$(sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p' "$work/files")
[ -n "$id" ] || fail "no desktop entry in the package"
for file in usr/games/inkwall usr/share/inkwall/levels/level_000.json usr/share/inkwall/prefabs/Bee.json \
  "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/icons/hicolor/512x512/apps/$id.png" "usr/share/icons/hicolor/16x16/apps/$id.png" \
  usr/share/man/man6/inkwall.6.gz usr/share/doc/inkwall/copyright usr/share/doc/inkwall/changelog.gz; do
  grep -qx "./$file" "$work/files" || fail "not in the package: $file"
done
outside=$(grep -v '^\./usr/' "$work/files" | grep -vx '\./' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
! grep -qE '\.md$|inkwall-content\.txt$' "$work/files" || fail "authoring notes or the build's marker are packaged"

dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/games/inkwall
for path in "$source_dir" "$build"; do
  ! strings "$program" | grep -qF "$path" || fail "the program holds the build machine's path $path"
done
play_level_1 "$program"
apt-get install --simulate "$deb" >"$work/apt" 2>&1 || fail "apt cannot install the package: $(tail -3 "$work/apt")"

# Each screenshot URL of the metainfo names a picture the program made in the build folder.
urls=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$work/root/usr/share/metainfo/$id.metainfo.xml")
[ -n "$urls" ] || fail "the metainfo has no screenshots"
for url in $urls; do
  [[ $url == https://* ]] || fail "screenshot $url is not an https URL"
  shot=$build/packaging/screenshots/$(basename "$url")
  [ -f "$shot" ] || fail "no screenshot $shot for $url (the build's screenshots target makes them)"
  [ "$(png_size "$shot")" = "720 1280" ] || fail "screenshot $shot is $(png_size "$shot")"
done
echo "package $(basename "$deb"): fields, dependencies, files and screenshots as wanted; level 1 won"
