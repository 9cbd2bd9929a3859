#!/usr/bin/env bash
# Makes a fresh Wine prefix in WINEPREFIX for the Windows program: the fonts
# of fonts-wine linked in (Debian's Wine does not find them by itself), the
# stored Japanese face names mapped to the faces that stand in for them, as
# on Linux, and the caption text colour of the classic scheme, white, which
# the game frame takes as its face (Wine's own scheme has it black, as
# current Windows does, and the frame's black captions would not show).
# Ends the wine server it started, so the next program reads all of it.
# Usage: WINEPREFIX=<new folder> make_wine_prefix.sh
set -euo pipefail

: "${WINEPREFIX:?WINEPREFIX must name the folder of the new prefix}"
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wineboot -i >/dev/null 2>&1 || { echo "make_wine_prefix: wineboot could not make a prefix" >&2; exit 1; }
ln -s /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

# A UTF-16 registry file, so that the names survive any locale.
reg=$WINEPREFIX/font-replacements.reg
{
  printf '\xff\xfe'
  sed 's/$/\r/' <<'REG' | iconv -f UTF-8 -t UTF-16LE
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"ＭＳ ゴシック"="IPAGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＤＦＰ中丸ゴシック体"="MotoyaLMaru"
"ＤＦPOP1体W5"="Konatu"

[HKEY_CURRENT_USER\Control Panel\Colors]
"TitleText"="255 255 255"
REG
} >"$reg"
wine regedit /S "Z:${reg//\//\\}" || { echo "make_wine_prefix: regedit could not load $reg" >&2; exit 1; }
# The wine server keeps the system colours that it read when it started: the
# next program starts a new one, which reads ours.
wineserver -k
wineserver -w
