#!/usr/bin/env bash
# Runs a command against an Xvfb server of its own, on a display number that
# Xvfb picks as free (so parallel tests never collide), then stops the server.
# Usage: with_xvfb.sh <command> [arguments...]
set -euo pipefail

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/log" &
server=$!

# Xvfb writes the display number once it accepts connections.
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_xvfb: Xvfb did not start:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.05
done
[ -s "$work/display" ] || { echo "with_xvfb: Xvfb gave no display" >&2; exit 1; }

# Qt warns at every start without a private runtime folder.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi
DISPLAY=":$(head -n1 "$work/display")" "$@"
