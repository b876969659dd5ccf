#!/usr/bin/env bash
# Starts the program with its accessibility bridge on a private session bus and a virtual X
# display, with the tests' xdg-open, which records what it is asked to open, and reads it over
# AT-SPI.
#   atspi.sh PROGRAM ADDRESS      (run under xvfb-run and dbus-run-session)
set -euo pipefail
program=$1
address=$2
work=$(mktemp -d)
trap 'kill "${app:-}" "${bus:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

mkdir "$work/bin"
cp "$(dirname "$0")/xdg-open" "$work/bin/"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
PATH="$work/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
app=$!
/usr/bin/python3 "$(dirname "$0")/atspi_check.py" "$work/bin/opened" "$address"
