#!/bin/sh
# Runs a command on a virtual X display of its own: OnVirtualDisplay.sh [--window-manager WM] XVFB COMMAND [ARGUMENTS...]
# The server picks a free display number itself (-displayfd), so runs side by side never meet. With a window manager
# (openbox), the command starts once the manager has started and manages the display.
manager=
if [ "$1" = "--window-manager" ]; then
    manager=$2
    shift 2
fi
xvfb=$1
shift
work=$(mktemp -d) || exit 1
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
managing=
stop() {
    [ -n "$managing" ] && kill "$managing" 2>/dev/null && wait "$managing" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$work"
}
# Waits until a file of the work folder holds a line matching a pattern: await FILE PATTERN PROCESS fails after ten
# seconds, or once the process that is to write it is gone.
await() {
    tries=0
    until grep -q "$2" "$work/$1" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 200 ] || ! kill -0 "$3" 2>/dev/null; then return 1; fi
        sleep 0.05
    done
}
if ! await display '^[0-9][0-9]*$' "$server"; then
    echo "the virtual display did not start:" >&2
    cat "$work/server.log" >&2
    stop
    exit 1
fi
export DISPLAY=":$(cat "$work/display")"
if [ -n "$manager" ]; then
    # The manager runs its start-up command once it manages the screen.
    "$manager" --startup "sh -c 'echo up >\"$work/manager\"'" >"$work/manager.log" 2>&1 &
    managing=$!
    if ! await manager '^up$' "$managing"; then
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
