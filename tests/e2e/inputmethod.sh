#!/usr/bin/env bash
# Starts an input method for one test session, on the session's bus and display, with the one
# engine named, and says "ready" once a program can type through it; it runs until it is
# terminated, and ends the input method with it.
#   inputmethod.sh ibus libpinyin|anthy
#   inputmethod.sh fcitx5 pinyin|anthy
# DISPLAY and DBUS_SESSION_BUS_ADDRESS name the session's display and bus; HOME and the XDG_*
# folders are the session's own, so that neither the settings nor what an engine learns reach
# the user's, nor another test's. With IBUS_ADDRESS_FILE, ibus says there where it listens.
set -euo pipefail
framework=$1
engine=$2
# ibus-anthy runs on the system's Python, which has the modules it imports.
export PATH=/usr/bin:$PATH

# Whether a process runs: one that has ended but waits to be reaped does not.
alive() {
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

# The daemon and the engines it started save what they learnt as they end, in the session's
# folders: they have ended when this script has, and the folders can go.
stop() {
    [ -n "${daemon:-}" ] || return 0
    local engines
    engines=$(pgrep -P "$daemon" || true)
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" || true
    for engine in $engines; do
        for _ in $(seq 100); do
            alive "$engine" || break
            sleep 0.05
        done
    done
}

trap stop EXIT
trap 'exit 143' TERM

# Runs the command until it succeeds, for half a minute at the most: on a loaded machine ibus
# and its engines take seconds to start.
in_time() {
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    echo "inputmethod.sh: never: $*" >&2
    return 1
}

# Whether a name is owned on the session bus, asked without starting what the bus would start
# for it: the bus would otherwise start an fcitx5 of its own beside this one.
owned() {
    [[ $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1") == *true* ]]
}

ibus_listens() { [ "$(ibus address 2>/dev/null)" != "(null)" ]; }

ibus_engine_is() {
    ibus engine "$1" 2>/dev/null || true
    [ "$(ibus engine 2>/dev/null)" = "$1" ]
}

# What the bus starts for the input method, dconf for its settings above all, keeps them in the
# session's own folders too.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME \
    XDG_RUNTIME_DIR ${IBUS_ADDRESS_FILE:+IBUS_ADDRESS_FILE}

case $framework in
ibus)
    # Qt talks to ibus over ibus's own bus, so ibus needs no XIM server, nor a panel.
    ibus-daemon --panel disable --emoji-extension disable --replace &
    daemon=$!
    in_time ibus_listens
    gsettings set org.freedesktop.ibus.general preload-engines "['$engine']"
    if [ "$engine" = anthy ]; then # hiragana, whatever anthy's default
        gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0
    fi
    in_time ibus_engine_is "$engine"
    ;;
fcitx5)
    mkdir -p "$XDG_CONFIG_HOME/fcitx5"
    cat >"$XDG_CONFIG_HOME/fcitx5/profile" <<EOF
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=$engine

[Groups/0/Items/0]
Name=$engine
Layout=

[GroupOrder]
0=Default
EOF
    fcitx5 --replace &
    daemon=$!
    # It loads the engine when a program first types through it.
    in_time owned org.fcitx.Fcitx5
    ;;
*)
    echo "inputmethod.sh: no input method $framework" >&2
    exit 2
    ;;
esac
echo ready
wait "$daemon"
