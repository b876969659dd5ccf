#!/usr/bin/env bash
# Runs the program under Orca, the real screen reader, as a blind user would: under openbox,
# on the accessibility bus of a private session bus, speaking through speech-dispatcher and
# espeak-ng into a silent sound sink, with Orca's speech written to its debug file and
# speech-dispatcher's to its log. Presses Space on the focused button and lets the run be
# heard; presses Space again, and during that second run Orca's "where am I" (for Orca to
# answer at once, and no run of the program's); closes the window during the second run.
# orca_check.py then checks what was said, and when. With a LANG, the whole session, Orca and
# speech-dispatcher too, is in that language, as a user's desktop is.
#   orca.sh PROGRAM [LANG]      (run under xvfb-run and dbus-run-session)
set -euo pipefail
program=$1
lang=${2:-}
language=${lang%%_*}
here=$(dirname "$0")
work=$(mktemp -d)
# Orca starts speech-dispatcher, which outlives it unless stopped.
stop_speech() {
    local pid
    pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null) &&
        kill "$pid" 2>/dev/null || true
}
# It writes out the rest of its log as it stops; with speech on it may not stop at all, and an
# Orca left running keeps the next test's from starting.
stop_orca() {
    [ -n "${orca:-}" ] || return 0
    kill -TERM "$orca" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$orca" 2>/dev/null || true
}
trap 'kill "${app:-}" "${wm:-}" "${bus:-}" "${sound:-}" 2>/dev/null || true
      stop_orca; stop_speech; [ -n "${keep:-}" ] || rm -rf "$work"' EXIT
# Orca, speech-dispatcher and the sound server keep their settings in the user's folders: a
# fresh user's, here.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speech"
if [ -n "$lang" ]; then
    # speech-dispatcher will not start in a locale the C library lacks: the session's own,
    # compiled from Debian's locale sources.
    mkdir -p "$work/locale"
    localedef -i "${lang%%.*}" -f UTF-8 "$work/locale/$lang"
    export LOCPATH=$work/locale LANG=$lang LANGUAGE='' LC_ALL='' LC_MESSAGES=''
fi
said() { (cd "$here" && /usr/bin/python3 -c "import news; print(news.$1['${language:-en}'])"); }
orca_on=$(said ORCA_ON) caption=$(said CAPTIONS)
mapfile -t states < <(cd "$here" &&
    /usr/bin/python3 -c "import news; print('\n'.join(news.NEWS_IN['${language:-en}']))")

now() { date +%s.%N; }
# Waits for PATTERN in FILE, up to SECONDS (30 unless given).
await() {
    local seconds=${3:-30}
    for _ in $(seq $((seconds * 10))); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
    echo "orca.sh: no '$2' in $1 after $seconds s" >&2
    return 1
}
# Runs COMMAND until it succeeds, up to SECONDS.
until_so() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do "$@" && return 0; sleep 0.1; done
    echo "orca.sh: not '$*' after $seconds s" >&2
    return 1
}
# Whether Orca has said TEXT at least COUNT times.
said_times() {
    [ "$(grep -F "SPEECH OUTPUT:" "$work/orca.log" | grep -cF "$1")" -ge "$2" ]
}
# Whether the sound of TEXT, the first time Orca gave it to speech-dispatcher, is over: ended,
# or stopped by what Orca said next. The text as it goes to the synthesizer, in SSML whose marks
# split its words (speech-dispatcher 0.12), or unescaped from it (0.11).
heard_out() {
    awk -v text="$1" '/escaped ssml|Command sent to output module/ {
            line = $0
            gsub(/<[^>]*>/, "", line)
            if (index(line, text)) given = 1
        }
        given && /got (end|stop)/ { over = 1; exit }
        END { exit !over }' "$work/speech/speech-dispatcher.log" 2>/dev/null
}

pulseaudio -n --daemonize=no --exit-idle-time=-1 -L module-native-protocol-unix \
    -L "module-null-sink sink_name=silent" >"$work/sound.log" 2>&1 &
sound=$!
# Level 5 logs each text as it goes to the synthesizer, and when its sound begins and ends.
sed -e 's|^#* *LogLevel .*|LogLevel 5|' -e "s|^#* *LogDir .*|LogDir \"$work/speech\"|" \
    /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Orca will not start for a user who runs another (it looks for any by name), so one Orca at a
# time, on this machine and in a chroot on it alike, which shares /dev/shm.
exec 9>/dev/shm/pentarc-orca.lock
flock 9

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
gdbus wait --session --timeout 30 org.a11y.Bus
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
/usr/bin/orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
# Orca's start on a busy machine takes its time: what it said, if it never comes up.
await "$work/orca.log" "$orca_on" 90 || { tail -20 "$work/orca.out" >&2; exit 1; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
app=$!
await "$work/orca.log" "$caption"
# The window and the button are heard before the run is started, as a user hears them.
until_so 30 heard_out "$caption"
pressed=$(now)
xdotool key space
# The second run once the first one's end has been heard.
until_so 30 heard_out "${states[-1]}"
again=$(now)
xdotool key space
# "Where am I" as the second run's second state is said; the close once it is answered and
# the fifth state said, both while the run goes on.
until_so 30 said_times "${states[1]}" 2
xdotool key KP_Enter
until_so 30 said_times "$caption" 2
until_so 30 said_times "${states[4]}" 2
closed=$(now)
xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
# Nothing of the run is to be said after the close: for so long, that is what is checked.
quiet_after_close=4
sleep $quiet_after_close
stop_orca
# The next may start its Orca, even if something started here still has the lock's file open.
flock -u 9
keep=${PENTARC_KEEP_ORCA_LOGS:-}
[ -z "$keep" ] || echo "orca.sh: logs kept in $work"
/usr/bin/python3 "$here/orca_check.py" "$work/orca.log" "$work/speech/speech-dispatcher.log" \
    "$pressed" "$again" "$closed" ${language:+"$language"}
