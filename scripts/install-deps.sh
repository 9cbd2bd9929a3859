#!/usr/bin/env bash
# Installs the Debian packages that Zelvor needs, those that are missing only.
# Usage: install-deps.sh [run|test]
#   run   what building and running the program need
#   test  those and what the tests and the benchmarks add (the default)
# With everything installed it does nothing and needs no root; otherwise it
# installs as root, through sudo where there is one.
set -euo pipefail

group=${1:-test}

run_packages=(
  # build: the compiler, CMake with Ninja, Qt Widgets and Xlib; the release
  # preset configures the tests too, which link XTest and XFixes
  cmake ninja-build g++ pkg-config qt6-base-dev libx11-dev libxtst-dev libxfixes-dev
  # run: the desktop's address handler and the Japanese faces that stand in for the stored ones
  xdg-utils fonts-dejavu-core fonts-ipafont-gothic fonts-motoya-l-maruberi fonts-konatu
)
test_packages=(
  # benchmarks: Google Benchmark, and XDamage for the start-up watcher's first paint
  libbenchmark-dev libxdamage-dev
  # tests on a real X server: Xvfb, its tools, screenshots, a window manager, memcheck
  xvfb x11-utils xdotool imagemagick openbox valgrind
  # the Windows program: the MinGW-w64 cross tools, and Wine to run it
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine
  # the desktop-file checkers
  desktop-file-utils appstream
)

case $group in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: install-deps.sh [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ $status == ii* ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
  echo "install-deps: installing through sudo: ${missing[*]}" >&2
else
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: install them as root with: $command" >&2
  exit 1
fi

if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "$command"; then
  echo "install-deps: could not install: ${missing[*]}" >&2
  echo "install-deps: install them as root with: $command" >&2
  exit 1
fi
