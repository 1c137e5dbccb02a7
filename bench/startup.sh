#!/usr/bin/env bash
# The start-up of the whole program against a bare Qt window, measured from outside the process:
#   bench/startup.sh [empty|heavy] [runs]
# Lays out a program folder (a copy of build/program; for "heavy" filled by make_heavy_data with 30 years
# ending with this year), starts Xvfb when there is no display, then starts the program and bench/bare_window
# alternately, `runs` times each (10 at least, the default), after one unmeasured start of each. first_paint
# launches each one, watches for the first damage of its main window, samples its peak RSS and kills it.
# Prints every run, the medians, the ratio of the medians and both peak RSS figures.
# BUILD_DIR names another build folder than build/.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
. "$here/bench/outside.sh"
build="${BUILD_DIR:-$here/build}"
mode="${1:-empty}"
runs="${2:-10}"
case "$mode" in
    empty | heavy) ;;
    *) echo "usage: $0 [empty|heavy] [runs]" >&2; exit 2 ;;
esac
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
    echo "$0: at least 10 runs of each" >&2
    exit 2
fi

program_dir="$build/program"
bench_dir="$build/bench"
require_built "$program_dir/Velmora Aster.exe" "$bench_dir/bare_window" "$bench_dir/first_paint" "$bench_dir/make_heavy_data"

own_work

folder="$work/program"
cp -r "$program_dir" "$folder"
if [ "$mode" = heavy ]; then
    "$bench_dir/make_heavy_data" "$folder"
fi
program="$folder/Velmora Aster.exe"

# A display of our own when there is none, the same screen for both.
if [ -z "${DISPLAY:-}" ]; then own_display "$work"; fi
x_session "$work"

# One start of one of them: "<ms> <peak KB> <width>x<height> <title>".
measure() {
    local what="$1" line
    # Each start of the program is a first one: no lock of a copy killed before it.
    rm -f "$folder/.instance.lock"
    if [ "$what" = program ]; then
        line="$(cd "$folder" && "$bench_dir/first_paint" --timeout 120 -- "$program" 2>>"$work/stderr.log")" || true
    else
        line="$(cd "$folder" && "$bench_dir/first_paint" --timeout 120 -- "$bench_dir/bare_window" 2>>"$work/stderr.log")" || true
    fi
    local ms kb w h title
    ms="$(sed -n 's/.*paint_ms=\([0-9.]*\).*/\1/p' <<<"$line")"
    kb="$(sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$line")"
    w="$(sed -n 's/.* width=\([0-9]*\).*/\1/p' <<<"$line")"
    h="$(sed -n 's/.* height=\([0-9]*\).*/\1/p' <<<"$line")"
    title="$(sed -n 's/.* title=//p' <<<"$line")"
    echo "$ms $kb ${w}x$h $title"
}

# The first start of each warms the file cache and the font cache; it is not counted.
measure program >/dev/null
measure bare >/dev/null

: >"$work/program.txt"
: >"$work/bare.txt"
printf '%-5s %-8s %12s %14s  %s\n' run what first_paint peak_rss window
for i in $(seq "$runs"); do
    for what in program bare; do
        result="$(measure "$what")"
        read -r ms kb size title <<<"$result"
        if [ -z "$ms" ]; then
            echo "$0: run $i of the $what painted no window:" >&2
            cat "$work/stderr.log" >&2
            exit 1
        fi
        echo "$ms $kb $size $title" >>"$work/$what.txt"
        printf '%-5s %-8s %9.1f ms %11s KB  %s "%s"\n' "$i" "$what" "$ms" "$kb" "$size" "$title"
    done
done

# The window painted must be the main window, of the same size as the bare one, and the start-up must have
# reported no error.
status=0
if grep -qv ' Velmora Aster' "$work/program.txt"; then
    echo "$0: a window other than the program's main window was painted first" >&2
    status=1
fi
program_size="$(awk '{ print $3 }' "$work/program.txt" | sort -u)"
bare_size="$(awk '{ print $3 }' "$work/bare.txt" | sort -u)"
if [ "$program_size" != "$bare_size" ]; then
    echo "$0: the windows differ in size: program $program_size, bare window $bare_size" >&2
    status=1
fi
if [ -e "$folder/Error.log" ]; then
    echo "$0: the program reported errors at start-up:" >&2
    cat "$folder/Error.log" >&2
    status=1
fi

program_ms="$(awk '{ print $1 }' "$work/program.txt" | median)"
bare_ms="$(awk '{ print $1 }' "$work/bare.txt" | median)"
program_kb="$(awk '{ print $2 }' "$work/program.txt" | median)"
bare_kb="$(awk '{ print $2 }' "$work/bare.txt" | median)"
echo
echo "folder: $mode, $runs runs each, display $DISPLAY, window $program_size"
printf 'start-up to first paint, median: program %.1f ms, bare window %.1f ms, ratio %.3f\n' \
    "$program_ms" "$bare_ms" "$(awk -v a="$program_ms" -v b="$bare_ms" 'BEGIN { print a / b }')"
printf 'peak RSS at first paint, median: program %.0f KB, bare window %.0f KB, ratio %.3f\n' \
    "$program_kb" "$bare_kb" "$(awk -v a="$program_kb" -v b="$bare_kb" 'BEGIN { print a / b }')"
exit "$status"
