#!/usr/bin/env bash
# Runs the real program against a fresh Xvfb (no window manager) and checks
# what it tells the X server about its window, then closes it the way a
# window manager's close box does and waits for the program to end.
# Usage: smoke.sh <zelvor> <window_probe> [screenshot folder]
# With a folder, it also takes screenshots: at Load, after a press in
# Zelvor3, and after a press in Zelvor4.
set -euo pipefail

program=$1
probe=$2
shots=${3:-}

work=$(mktemp -d)
server=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 640x480x24 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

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
