#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Zelvor need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: run as root (or through sudo)" >&2
  exit 1
fi

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev libx11-dev libxtst-dev
  # build the benchmarks: the start-up watcher sees the first paint through XDamage
  libxdamage-dev libbenchmark-dev
  # run: the desktop's address handler and the Japanese faces that stand in for the stored ones
  xdg-utils fonts-dejavu-core fonts-ipafont-gothic fonts-motoya-l-maruberi fonts-konatu
  # test: a real X server and its tools, the Windows cross tools, the desktop-file checkers
  xvfb x11-utils imagemagick valgrind
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
  desktop-file-utils appstream
)

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${packages[@]}"
