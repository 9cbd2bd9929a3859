#!/usr/bin/env bash
# Builds the program's Windows pieces with the MinGW-w64 cross tools: the
# Windows shell source in a small test program, and the program file's
# resources, which it reads back to check every value of the version record.
# Usage: check_windows_pieces.sh <source dir> <work dir>
set -euo pipefail

source_dir=$1
work_dir=$2
mkdir -p "$work_dir"
cd "$work_dir"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

x86_64-w64-mingw32-windres "$source_dir/dist/windows/zelvor.rc" -O coff -o zelvor_rc.o
x86_64-w64-mingw32-g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -I "$source_dir" \
  "$source_dir/tests/windows/zel_windows_check.cpp" "$source_dir/window/zel_shell_windows.cpp" zelvor_rc.o \
  -o zel_windows_check.exe

# shell32 is bound by name when the page is first opened, not at load time.
imports=$(x86_64-w64-mingw32-objdump -p zel_windows_check.exe)
grep -qw LoadLibraryA <<<"$imports" || fail "LoadLibraryA is not imported"
grep -qw GetProcAddress <<<"$imports" || fail "GetProcAddress is not imported"
if grep -qi "DLL Name: shell32" <<<"$imports"; then
  fail "shell32 is linked at load time"
fi

x86_64-w64-mingw32-windres "$source_dir/dist/windows/zelvor.rc" -O res -o zelvor.res
x86_64-w64-mingw32-windres -i zelvor.res -O rc -o zelvor_decompiled.rc
# Every line of the record, as the decompiler writes it, without indentation.
sed -e 's/^[[:space:]]*//' zelvor_decompiled.rc > zelvor_decompiled.txt
expected=(
  'LANGUAGE 17, 1'
  '1 14 /* RT_GROUP_ICON */ MOVEABLE DISCARDABLE'
  '1 VERSIONINFO'
  'FILEVERSION 1, 0, 0, 0'
  'PRODUCTVERSION 1, 0, 0, 0'
  'FILETYPE 0x1'
  'BLOCK "StringFileInfo"'
  'BLOCK "041104b0"'
  'VALUE "CompanyName", "Pirkel"'
  'VALUE "FileVersion", "1.00"'
  'VALUE "InternalName", "Zelvor"'
  'VALUE "ProductName", "Zelvor"'
  'VALUE "ProductVersion", "1.00"'
  'BLOCK "VarFileInfo"'
  'VALUE "Translation", 0x411, 1200'
)
for line in "${expected[@]}"; do
  grep -qxF -- "$line" zelvor_decompiled.txt || fail "the resources lack: $line"
done
[ "$(grep -c '^VALUE "' zelvor_decompiled.txt)" -eq 6 ] || fail "the version record has other values too"

# The application icon holds every image of the window icon.
icon_images=$(od -An -tu2 -j4 -N2 "$source_dir/assets/zelvor.ico" | tr -d ' ')
grep -qF "/* Has $icon_images elements.  */" zelvor_decompiled.txt \
  || fail "the application icon does not hold the $icon_images images of assets/zelvor.ico"
echo "Windows pieces built; version record and icon in place"
