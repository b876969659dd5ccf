#!/usr/bin/env bash
# Starts the program in the language LANGUAGE and LANG give, with its accessibility bridge on a
# private session bus and a virtual X display of its own, and reads it over AT-SPI.
#   language.sh PROGRAM LANG [LANGUAGE]      (run under dbus-run-session)
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill "${app:-}" "${bus:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# Xvfb takes the first display that is free and says which, so that tests run at once never
# share one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "language.sh: Xvfb said:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

export LANG=$2 LANGUAGE=${3:-} LC_ALL='' LC_MESSAGES=''
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
# For the program, and for the one in English that the check starts to compare with.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$program" &
app=$!
/usr/bin/python3 "$(dirname "$0")/language_check.py" "$program" "$LANG" "$LANGUAGE"
