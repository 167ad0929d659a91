#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program there plays level 1 with its hint from
# any folder, with the content under the prefix; its data goes to the player's own folders
# and nothing under the prefix changes; the desktop files are complete and valid.
#   tests/packaging/install_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/installed_program.sh"
build=$1
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop=("$prefix"/share/applications/*.desktop)
[ ${#desktop[@]} -eq 1 ] && [ -f "${desktop[0]}" ] || fail "want one desktop entry, have: ${desktop[*]}"
id=$(basename "${desktop[0]}" .desktop)
for file in games/inkwall share/inkwall/levels/level_000.json share/inkwall/services.json \
  "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg" share/man/man6/inkwall.6.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  [ "$(png_size "$icon")" = "$size $size" ] || fail "the ${size} px icon is $(png_size "$icon")"
done
[ -z "$(find "$prefix" -name '*.md' -o -name inkwall-content.txt)" ] || fail "authoring notes or the build's marker are installed"

desktop-file-validate "${desktop[0]}" || fail "the desktop entry is not valid"
grep -qx "Icon=$id" "${desktop[0]}" || fail "the desktop entry does not name the icon $id"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
  fail "the metainfo is not valid: $(cat "$work/appstream")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"
zcat "$prefix/share/man/man6/inkwall.6.gz" | groff -man -ww -z 2>"$work/groff"
[ ! -s "$work/groff" ] || fail "the man page has faults: $(cat "$work/groff")"

touch "$work/before-play"
play_level_1 "$prefix/games/inkwall"
[ -f "$work/home/.local/share/inkwall/store.sqlite" ] || fail "the player's store is not in ~/.local/share/inkwall"
changed=$(find "$prefix" -newer "$work/before-play")
[ -z "$changed" ] || fail "the run wrote under the prefix: $changed"

# Without its content the installed program says where it looked, rather than reading the
# source tree's.
mv "$prefix/share/inkwall" "$prefix/share/inkwall.away"
if "$prefix/games/inkwall" --headless --level 0 >/dev/null 2>"$work/err"; then
  fail "the program ran without the content under its prefix"
fi
grep -qF "$prefix/share/inkwall is no folder" "$work/err" || fail "unexpected error: $(cat "$work/err")"
echo "installed into $prefix: level 1 won from outside the tree, desktop files valid"
