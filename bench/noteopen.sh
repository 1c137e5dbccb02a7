#!/usr/bin/env bash
# The opening of a day's note, measured from outside the process as a person meets it:
#   bench/noteopen.sh [runs] [base program folder]
# Lays out a program folder with no data of its own (a copy of build/program), starts Xvfb at 1920x1080, and
# for each run starts the program under first_paint, which waits for the main window to paint and come to
# rest, double-clicks a day of the 12-month view and reports the time from the second press to the first
# paint of the window that opens: the notes editor. Alternately it does the same with bench/bare_window, whose
# calendar opens a bare editor of the same size on a double-click; given a second program folder (a copy of
# build/program made before a change), it takes that one's place. `runs` runs of each (10 at least, the
# default), after one of each that is not counted. Prints every run, the medians and their ratio.
# BUILD_DIR names another build folder than build/.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/bench/outside.sh"
build="${BUILD_DIR:-$here/build}"
runs="${1:-10}"
base_dir="${2:-}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
    echo "usage: $0 [runs, at least 10] [base program folder]" >&2
    exit 2
fi

program_dir="$build/program"
watcher="$build/bench/first_paint"
bare="$build/bench/bare_window"
require_built "$program_dir/Velmora Aster.exe" "$watcher" "$bare" ${base_dir:+"$base_dir/Velmora Aster.exe"}

own_work

cp -r "$program_dir" "$work/program"
if [ -n "$base_dir" ]; then
    cp -r "$base_dir" "$work/base"
    whats=(program base)
else
    whats=(program bare)
fi

# A display of our own, always of the same size: the day double-clicked is found by its place on the screen.
own_display "$work"
x_session "$work"

# A day of February's second week (a row that every year fills) in the 12-month view that the maximised main
# window shows at start-up; in the bare window, a day of the calendar's third row.
program_click=268,125
bare_click=600,550

# One open in one of them: "<ms> <map ms> <width>x<height> <title>".
measure() {
    local what="$1" line
    if [ "$what" = bare ]; then
        line="$("$watcher" --timeout 120 --double-click "$bare_click" -- "$bare" 2>>"$work/stderr.log" |
            grep '^open_ms=')" || true
    else
        local folder="$work/$what"
        # Each start is a first one: no lock of a copy killed before it.
        rm -f "$folder/.instance.lock"
        line="$(cd "$folder" && "$watcher" --timeout 120 --double-click "$program_click" -- \
            "$folder/Velmora Aster.exe" 2>>"$work/stderr.log" | grep '^open_ms=')" || true
    fi
    local ms map w h title
    ms="$(sed -n 's/^open_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    map="$(sed -n 's/.*open_map_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    w="$(sed -n 's/.* width=\([0-9]*\).*/\1/p' <<<"$line")"
    h="$(sed -n 's/.* height=\([0-9]*\).*/\1/p' <<<"$line")"
    title="$(sed -n 's/.* title=//p' <<<"$line")"
    echo "$ms $map ${w}x$h $title"
}

# The first start of each warms the file cache and the font cache; it is not counted.
for what in "${whats[@]}"; do measure "$what" >/dev/null; done

printf '%-5s %-8s %12s %12s %10s  %s\n' run what open_paint open_map window title
for i in $(seq "$runs"); do
    for what in "${whats[@]}"; do
        result="$(measure "$what")"
        read -r ms map size title <<<"$result"
        if [ -z "$ms" ]; then
            echo "$0: run $i of the $what opened no window on the double-click:" >&2
            cat "$work/stderr.log" >&2
            exit 1
        fi
        echo "$ms $map $size $title" >>"$work/$what.txt"
        printf '%-5s %-8s %9.1f ms %9.1f ms %10s  "%s"\n' "$i" "$what" "$ms" "$map" "$size" "$title"
    done
done

# The window opened must be the notes editor (the bare one's is titled alike), maximised as on any large
# screen, and the program must have reported no error.
status=0
for what in "${whats[@]}"; do
    if grep -qv ' Notes for ' "$work/$what.txt"; then
        echo "$0: the $what opened a window other than the notes editor" >&2
        status=1
    fi
    if [ -e "$work/$what/Error.log" ]; then
        echo "$0: the $what reported errors:" >&2
        cat "$work/$what/Error.log" >&2
        status=1
    fi
done
if [ "$(awk '{ print $3 }' "$work/program.txt" | sort -u)" != 1920x1080 ]; then
    echo "$0: the editor did not open maximised" >&2
    status=1
fi

other="${whats[1]}"
program_ms="$(awk '{ print $1 }' "$work/program.txt" | median)"
other_ms="$(awk '{ print $1 }' "$work/$other.txt" | median)"
echo
echo "folder: empty, $runs runs each, display $DISPLAY 1920x1080"
printf 'double-click to the editor'"'"'s first paint, median: program %.1f ms, %s %.1f ms, ratio %.3f\n' \
    "$program_ms" "$other" "$other_ms" "$(awk -v a="$program_ms" -v b="$other_ms" 'BEGIN { print a / b }')"
exit "$status"
