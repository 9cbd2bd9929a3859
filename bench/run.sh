#!/usr/bin/env bash
# Installs what is needed, builds the program and its benchmarks in
# build/bench (as the release build: RelWithDebInfo) and runs them all,
# printing their figures: start-up against a bare Qt window and against the
# same window written by hand in plain Qt under Xvfb, the start-up taken apart
# by step, the handlers on an offscreen window, and the Windows program's size
# and start-up under Wine beside a bare Win32 window.
# No figure fails anything. Usage: bash bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >/dev/null
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVOR_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

echo
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
bash tests/x11/with_xvfb.sh "$build/bench/bench_startup" 20 \
  bare="$build/bench/bench_bare_window" hand-written="$build/bench/bench_hand_written_peer" zelvor="$build/zelvor"
echo
QT_QPA_PLATFORM=xcb bash tests/x11/with_xvfb.sh "$build/bench/bench_startup_parts" 10 2>/dev/null
echo
"$build/bench/bench_handlers" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true 2>&1 \
  | grep -v -E '_(mean|stddev|cv) '
echo
bash tests/x11/with_xvfb.sh bash bench/windows_figures.sh "$build/bench/bench_startup" 10
