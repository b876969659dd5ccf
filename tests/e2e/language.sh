#!/usr/bin/env bash
# Starts the program in the language LANGUAGE and LANG give, with its accessibility bridge on a
# private session bus and a virtual X display, and reads it over AT-SPI.
#   language.sh PROGRAM LANG [LANGUAGE]      (run under xvfb-run and dbus-run-session)
set -euo pipefail
program=$1
export LANG=$2 LANGUAGE=${3:-} LC_ALL='' LC_MESSAGES=''
trap 'kill "${app:-}" "${bus:-}" 2>/dev/null || true' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
app=$!
/usr/bin/python3 "$(dirname "$0")/language_check.py" "$LANG" "$LANGUAGE"
