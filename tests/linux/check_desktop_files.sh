#!/usr/bin/env bash
# Checks the files that present the program to a Linux desktop, and that
# `cmake --install` puts them where the desktop looks for them.
# Usage: check_desktop_files.sh <source dir> <build dir>
set -euo pipefail

source_dir=$1
build_dir=$2
id=example.pirkel.zelvor

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

desktop-file-validate "$source_dir/dist/linux/$id.desktop"
appstreamcli validate --no-net "$source_dir/dist/linux/$id.metainfo.xml"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop_file=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/32x32/apps/zelvor.png
for installed in "$desktop_file" "$metainfo" "$icon"; do
  [ -f "$installed" ] || fail "not installed: ${installed#"$prefix"/}"
done
[ -x "$prefix/bin/zelvor" ] || fail "the program is not installed as bin/zelvor"

entry() { sed -n "s/^$1=//p" "$desktop_file"; }
[ "$(entry Name)" = Zelvor ] || fail "the entry's name is not Zelvor"
[ "$(entry Exec)" = zelvor ] || fail "the entry does not start zelvor"
[ "$(entry Icon)" = zelvor ] || fail "the entry's icon is not zelvor"
[ "$(entry Categories)" = "Game;" ] || fail "the entry's category is not Game"

# A PNG's header holds its width and height as 32-bit big-endian numbers.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')" = " 0 0 0 32 0 0 0 32" ] || fail "the icon is not 32 x 32"

grep -qF '<developer_name>Pirkel</developer_name>' "$metainfo" || fail "the developer is not Pirkel"
grep -qF '<release version="1.0.0"' "$metainfo" || fail "the release is not 1.0.0"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the catalogue data does not launch the installed entry"

# The installed tree as a whole: entry, catalogue data and icon together.
appstreamcli validate-tree --no-net "$prefix"
echo "desktop files valid and installed"
