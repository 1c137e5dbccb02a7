#!/bin/sh
# Runs a command on a virtual X display of its own:
#   OnVirtualDisplay.sh [--window-manager "WM [ARGUMENTS...]"] [--monitors "NAME:WxH+X+Y ..." --primary NAME]
#                       XVFB COMMAND [ARGUMENTS...]
# The server picks a free display number itself (-displayfd), so runs side by side never meet. With a window manager,
# the command starts once the manager manages the display. The manager has a session bus and settings folders of its
# own, so that neither the desktop the tests are run from nor its settings change the frames it draws. With monitors,
# the display is as large as they need, and each is a monitor of its own (RandR 1.5, set with xrandr), the one named
# primary the primary; the manager and the command start once the server reports them.
manager=
monitors=
primary=
while :; do
    case "$1" in
    --window-manager) manager=$2 ;;
    --monitors) monitors=$2 ;;
    --primary) primary=$2 ;;
    *) break ;;
    esac
    shift 2
done
xvfb=$1
shift
size=1280x1024
if [ -n "$monitors" ]; then
    size=$(echo "$monitors" | tr ' ' '\n' | awk -F '[:x+]' '
        { if ($2 + $4 > w) w = $2 + $4; if ($3 + $5 > h) h = $3 + $5 }
        END { print w "x" h }')
fi
work=$(mktemp -d) || exit 1
# A server resets when its last client leaves, and a client that connects meanwhile is turned away: the checks below
# come and go before the manager has connected.
"$xvfb" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
managing=
bus=
stop() {
    [ -n "$managing" ] && kill "$managing" 2>/dev/null && wait "$managing" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$work"
}
# Waits until a check succeeds: await PROCESS CHECK... runs the check until it does, and fails once the process
# that is to bring it about is gone, or after a minute.
await() {
    process=$1
    shift
    tries=0
    until "$@" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 1200 ] || ! kill -0 "$process" 2>/dev/null; then return 1; fi
        sleep 0.05
    done
}
# Whether a file of the work folder holds a line matching a pattern.
holds() {
    grep -q "$2" "$work/$1"
}
# Whether a window manager manages the screen: the root window names the manager's check window, which the manager
# sets once it has taken the screen over, after it has asked to be the one to map every window.
managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
if ! await "$server" holds display '^[0-9][0-9]*$'; then
    echo "the virtual display did not start:" >&2
    cat "$work/server.log" >&2
    stop
    exit 1
fi
export DISPLAY=":$(cat "$work/display")"
# Whether the server reports every monitor asked for, the primary one marked so.
monitorsSet() {
    xrandr --listmonitors >"$work/monitors" &&
        [ "$(grep -c '^ *[0-9]*:' "$work/monitors")" -eq "$(echo $monitors | wc -w)" ] &&
        grep -q "^ *[0-9]*: [+]*[*]$primary " "$work/monitors"
}
if [ -n "$monitors" ]; then
    for monitor in $monitors; do
        name=${monitor%%:*}
        geometry=${monitor#*:}
        width=${geometry%%x*}
        rest=${geometry#*x}
        height=${rest%%+*}
        at=${rest#*+}
        # The size in millimetres too, at the 96 dots per inch of the virtual screen.
        place="$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$at"
        # The primary takes the screen's output, and with it the place of the monitor the server made for it.
        if [ "$name" = "$primary" ]; then
            xrandr --setmonitor "*$name" "$place" screen >>"$work/monitors.log" 2>&1
        else
            xrandr --setmonitor "$name" "$place" none >>"$work/monitors.log" 2>&1
        fi
    done
    if ! await "$server" monitorsSet; then
        echo "the virtual display did not take the monitors $monitors:" >&2
        cat "$work/monitors.log" "$work/monitors" >&2
        stop
        exit 1
    fi
fi
if [ -n "$manager" ]; then
    mkdir "$work/config" "$work/cache" "$work/data"
    own="XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data NO_AT_BRIDGE=1"
    if command -v dbus-daemon >/dev/null; then
        # What the bus starts for the manager (its settings service) has the bus's surroundings.
        env $own dbus-daemon --session --nofork --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
        bus=$!
        if ! await "$bus" holds bus '^unix:'; then
            echo "the window manager's session bus did not start:" >&2
            cat "$work/bus.log" >&2
            stop
            exit 1
        fi
        own="$own DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")"
    fi
    # The manager's command line and the surroundings above are split into their words here.
    env $own $manager >"$work/manager.log" 2>&1 &
    managing=$!
    if ! await "$managing" managed; then
        echo "the window manager did not start:" >&2
        cat "$work/manager.log" >&2
        stop
        exit 1
    fi
fi
QT_QPA_PLATFORM=xcb "$@"
status=$?
stop
exit "$status"
