#!/usr/bin/env bash
# Runs the real program on the X server in DISPLAY (a bare Xvfb with no window
# manager, as with_xvfb.sh starts it) and checks what it tells the server
# about its window, then closes it the way a window manager's close box does
# and waits for the program to end.
# Usage: smoke.sh <zelvor> <window_probe> [screenshot folder]
# With a folder, it also takes screenshots: at Load, after a press in
# Zelvor3, and after a press in Zelvor4.
set -euo pipefail

program=$1
probe=$2
shots=${3:-}

app=""
cleanup() {
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  fi
}
trap cleanup EXIT

QT_QPA_PLATFORM=xcb "$program" &
app=$!

window=$("$probe" find Zelvor 10000)
# 5415 x 3015 twips at (2310, 2070): 361 x 201 pixels at (154, 138)
"$probe" check "$window" 154 138 361 201

if [ -n "$shots" ]; then
  mkdir -p "$shots"
  sleep 0.5
  import -window "$window" "$shots/window-load.png"
  "$probe" click "$window" 270 156   # the draw button
  sleep 0.5
  import -window "$window" "$shots/window-zelvor3-draw.png"
  "$probe" click "$window" 210 114   # the Zelvor4 option
  "$probe" click "$window" 270 156
  sleep 0.5
  import -window "$window" "$shots/window-zelvor4-draw.png"
fi

"$probe" close "$window"
for _ in $(seq 100); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "FAIL: the program still runs after WM_DELETE_WINDOW" >&2
  exit 1
fi
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status" >&2; exit 1; }
echo "ok  : the program ended when its window was closed"
