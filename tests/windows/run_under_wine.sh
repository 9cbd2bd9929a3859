#!/usr/bin/env bash
# The Windows program, end to end under Wine, on the X server in DISPLAY (a
# bare Xvfb, as tests/x11/with_xvfb.sh starts it): builds zelvor.exe with the
# windows preset and the driver with the MinGW-w64 cross compiler, makes a
# fresh Wine prefix, runs the driver, which starts and checks the program
# from inside Wine, and checks from the X side what the driver cannot see.
# Ends the wine server and everything it started on every road out.
# Usage: run_under_wine.sh <source dir> <work dir> <window_probe>
# ZELVOR_DRIVER_SEED=<seed> replays the random events of an earlier run.
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work=$2
probe=$3
mkdir -p "$work"
work=$(cd "$work" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
# Wine keeps its server's socket folder in TMPDIR: inside ours, it goes with it.
export TMPDIR=$scratch
export WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
prefix_pid=
driver_build_pid=
driver_pid=
cleanup() {
  for pid in $prefix_pid $driver_build_pid $driver_pid; do
    kill "$pid" 2>/dev/null || true
  done
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
  for pid in $prefix_pid $driver_build_pid $driver_pid; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The prefix takes a few seconds to make: meanwhile the builds.
bash "$source_dir/tests/windows/make_wine_prefix.sh" >"$scratch/prefix.log" 2>&1 &
prefix_pid=$!

# The driver, built again only when one of its sources changed, beside the
# program's build.
driver=$work/zelvor_driver.exe
build_driver() {
  local sources=("$source_dir"/tests/windows/driver/*.cpp) pids=() objects=() source
  for source in "${sources[@]}"; do
    objects+=("$work/$(basename "$source" .cpp).o")
    x86_64-w64-mingw32-g++ -std=c++20 -O1 -Wall -Wextra -Werror -municode -c "$source" -o "${objects[-1]}" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || return 1
  done
  x86_64-w64-mingw32-g++ -municode -static "${objects[@]}" -o "$driver" \
    -lwindowscodecs -lole32 -lversion -lgdi32 -luuid
}
if [ ! -f "$driver" ] || [ -n "$(find "$source_dir/tests/windows/driver" -newer "$driver" -type f)" ]; then
  rm -f "$driver"
  build_driver &
  driver_build_pid=$!
fi

# The program, as a user builds it.
(cd "$source_dir" && cmake --preset windows >/dev/null && cmake --build --preset windows >/dev/null) \
  || fail "the windows preset does not build"
program=$source_dir/build/windows/zelvor.exe
[ -f "$program" ] || fail "no $program"

# Statically linked: only system DLLs, and shell32 bound by name at the
# first opening of the page, not at load time.
imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
echo "zelvor.exe imports: $(echo $imports)"
if grep -qiE '^(lib.*|.*gcc.*|.*stdc\+\+.*|.*pthread.*)\.dll$' <<<"$imports"; then
  fail "zelvor.exe needs a DLL of the toolchain"
fi
if grep -qi '^shell32\.dll$' <<<"$imports"; then
  fail "shell32 is linked at load time"
fi

if [ -n "$driver_build_pid" ]; then
  wait "$driver_build_pid" || fail "the driver does not build"
fi
wait "$prefix_pid" || { cat "$scratch/prefix.log" >&2; fail "no Wine prefix"; }
prefix_pid=

# A stand-in for the desktop's address handler: Wine's browser bridge runs
# xdg-open from PATH; this one only writes down what it was given.
mkdir -p "$scratch/bin"
log=$scratch/xdg-open.log
: >"$log"
cat >"$scratch/bin/xdg-open" <<SH
#!/bin/sh
printf '%s\n' "\$*" >>"$log"
SH
chmod +x "$scratch/bin/xdg-open"
export PATH=$scratch/bin:$PATH

handshake=$scratch/handshake
mkdir -p "$handshake"
output=$scratch/driver.txt
wine "$driver" "$program" "$source_dir/assets" "$handshake" "$log" ${ZELVOR_DRIVER_SEED:-} >"$output" 2>&1 &
driver_pid=$!

# Meanwhile, when the driver says so: the X side's checks and a screenshot
# of the window after a draw in Zelvor3. The client area is at (154, 138);
# the notice label at (250, 190) in it, the banner at (100, 40).
x_side=0
: >"$scratch/x_side.txt"
while kill -0 "$driver_pid" 2>/dev/null && [ ! -e "$handshake/ready" ]; do sleep 0.02; done
if [ -e "$handshake/ready" ]; then
  "$probe" pointer Zelvor $((154 + 250)) $((138 + 190)) $((154 + 100)) $((138 + 40)) >"$scratch/x_side.txt" 2>&1 \
    || x_side=1
  import -window root -crop 361x201+154+138 +repage "$work/windows-zelvor3.png" || x_side=1
  touch "$handshake/done"
fi

status=0
wait "$driver_pid" || status=$?
driver_pid=
echo "From inside Wine:"
tr -d '\r' <"$output"
echo "From the X side:"
cat "$scratch/x_side.txt"
[ "$x_side" -eq 0 ] || fail "the X side's checks failed"
[ "$status" -eq 0 ] || fail "the driver found faults (exit code $status)"
echo "screenshot: $work/windows-zelvor3.png"
