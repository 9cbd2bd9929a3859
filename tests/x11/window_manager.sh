#!/usr/bin/env bash
# Runs the real program under a real window manager (openbox) on the X server
# in DISPLAY and checks what the manager offers on its window: moving and
# closing, but neither resizing nor maximising.
# Usage: window_manager.sh <zelvor> <window_probe>
set -euo pipefail

program=$1
probe=$2

manager=""
app=""
cleanup() {
  for pid in $app $manager; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

config=$(mktemp -d)
trap 'cleanup; rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken over once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

QT_QPA_PLATFORM=xcb "$program" &
app=$!
"$probe" actions Zelvor 10000
