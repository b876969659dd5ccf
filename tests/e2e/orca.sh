#!/usr/bin/env bash
# Runs the program under Orca, the real screen reader, as a blind user would: under openbox,
# on the accessibility bus of a private session bus, with Orca's speech written to its debug
# file. Presses Space on the focused button, and again during the run, so that the held press
# starts a second run as the first ends; checks what Orca said of the two runs.
#   orca.sh PROGRAM      (run under xvfb-run and dbus-run-session)
set -euo pipefail
program=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'kill "${app:-}" "${orca:-}" "${wm:-}" "${bus:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# Orca keeps its settings in the user's folders: a fresh user's, here.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
/usr/bin/python3 "$here/quiet_orca.py" --debug --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 150); do grep -q "Screen reader on" "$work/orca.log" 2>/dev/null && break; sleep 0.2; done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
app=$!
for _ in $(seq 150); do grep -q "push button" "$work/orca.log" 2>/dev/null && break; sleep 0.2; done
xdotool key space
sleep 2
xdotool key space
sleep 18 # a run takes eight seconds
kill -TERM "$orca"
wait "$orca" || true # it writes out the rest of its log as it stops
/usr/bin/python3 "$here/orca_check.py" "$work/orca.log"
