#!/usr/bin/env bash
# Starts the program on the X11 platform with no display it can reach: unset,
# empty, a display where no server listens, malformed names. Each time it
# must end at once with status 1 and one line on stderr that says why,
# naming the display it tried, rather than abort inside Qt.
# Usage: no_display.sh <zelvor>
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A display number with no server behind it: no socket, no lock file, no
# abstract socket (Xvfb under -displayfd takes the lowest free ones).
free_display() {
  local number=79
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] \
    || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; do
    number=$((number + 1))
  done
  echo ":$number"
}
absent=$(free_display)

# expect <case> <text the line must hold> <command...>
expect() {
  local name=$1 wanted=$2
  shift 2
  local status=0
  env -u QT_QPA_PLATFORM timeout 20 "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ ! -s "$work/out" ] && grep -qF -- "$wanted" "$work/err"; then
    echo "ok  : $name: $(cat "$work/err")"
  else
    echo "FAIL: $name: status $status (wanted 1), $lines line(s) on stderr (wanted one naming '$wanted'):" >&2
    cat "$work/err" "$work/out" >&2
    failures=$((failures + 1))
  fi
}

expect "DISPLAY unset" DISPLAY env -u DISPLAY "$program"
expect "DISPLAY empty" DISPLAY env DISPLAY= "$program"
expect "no server on $absent" "'$absent'" env DISPLAY="$absent" "$program"
expect "no server on $absent, given as -display" "'$absent'" env -u DISPLAY "$program" -display "$absent"
expect "malformed name" "'no-such-display'" env DISPLAY=no-such-display "$program"
expect "malformed number" "':x'" env DISPLAY=:x "$program"
expect "xcb asked for by name" "'$absent'" env DISPLAY="$absent" QT_QPA_PLATFORM=xcb "$program"

[ "$failures" -eq 0 ]
