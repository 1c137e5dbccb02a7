# What the measures from outside the process (startup.sh, noteopen.sh) share: sourced by them, never run.

# require_built FILE...: every file an executable of the build, else says how to build them and stops.
require_built() {
    local f
    for f in "$@"; do
        if [ ! -x "$f" ]; then
            echo "$0: $f is missing: build with scripts/build.sh test first (first_paint needs libx11-dev, libxdamage-dev and libxtst-dev)" >&2
            exit 1
        fi
    done
}

# own_work: a fresh folder in work, removed with the display (xvfb_pid) when the script ends.
own_work() {
    work="$(mktemp -d)"
    xvfb_pid=""
    trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
}

# own_display WORK: starts Xvfb on a free display number with a 1920x1080 screen, its log in WORK/xvfb.log,
# and exports DISPLAY; xvfb_pid names the server for the caller to end.
own_display() {
    local work="$1" n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.05
    done
    if [ ! -e "/tmp/.X11-unix/X$n" ]; then
        echo "$0: Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
}

# x_session WORK: the X platform for Qt, and a runtime folder in WORK as a person's session has.
x_session() {
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$1/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The median of the numbers on standard input, one a line.
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
