#!/usr/bin/env bash
# Figures of the Windows program, on the X server in DISPLAY: the size of
# zelvor.exe (stripped, pictures included) and the DLLs it imports, and its
# start-up under Wine to the window mapped and first painted, in turns with a
# bare Win32 window of the same size, with a wine server already running.
# Builds zelvor.exe with the windows preset and the bare window with MinGW-w64.
# Usage: windows_figures.sh <bench_startup> <rounds>
set -euo pipefail
cd "$(dirname "$0")/.."
watcher=$1
rounds=$2

cmake --preset windows >/dev/null
cmake --build --preset windows >/dev/null
program=$PWD/build/windows/zelvor.exe

scratch=$(mktemp -d)
# Wine keeps its server's socket folder in TMPDIR: inside ours, it goes with it.
export TMPDIR=$scratch
export WINEPREFIX=$scratch/prefix
cleanup() {
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

bare=$scratch/bare_win32_window.exe
x86_64-w64-mingw32-g++ -std=c++20 -O2 -municode -mwindows -static -s bench/bare_win32_window.cpp -o "$bare"

x86_64-w64-mingw32-strip -o "$scratch/zelvor-stripped.exe" "$program"
size=$(stat -c %s "$scratch/zelvor-stripped.exe")
imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -f | tr '\n' ' ')
echo "The Windows program"
printf '%-20s %8d bytes (%d KiB; aim: under 512 KiB)\n' "zelvor.exe stripped" "$size" $((size / 1024))
echo "imports:             $imports"
echo

bash tests/windows/make_wine_prefix.sh
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The server stays up between the runs, as it does on a desktop with Wine in
# use (the prefix's making ends its own).
wineserver -p

# The watcher starts a program with no arguments: one small starter each.
for name in bare zelvor; do
  exe=$bare
  [ "$name" = zelvor ] && exe=$program
  printf '#!/bin/sh\nexec wine "%s"\n' "$exe" >"$scratch/$name-under-wine"
  chmod +x "$scratch/$name-under-wine"
done
echo "Under Wine (aim: zelvor within 1.10 of the bare window)"
"$watcher" "$rounds" bare-win32="$scratch/bare-under-wine" zelvor.exe="$scratch/zelvor-under-wine"
