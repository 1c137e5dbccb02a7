#!/bin/sh
# Runs a command on a virtual X display of its own: OnVirtualDisplay.sh XVFB COMMAND [ARGUMENTS...]
# The server picks a free display number itself (-displayfd), so runs side by side never meet.
xvfb=$1
shift
work=$(mktemp -d) || exit 1
"$xvfb" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
tries=0
until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$server" 2>/dev/null; then
        echo "the virtual display did not start:" >&2
        cat "$work/server.log" >&2
        kill "$server" 2>/dev/null
        rm -rf "$work"
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit "$status"
