#!/usr/bin/env bash
# The layer check on the real tree and on a small tree of its own: every upward include named by file and line,
# the allowed ones not, and a tree without the table refused.
#   LayerCheckTest.sh SOURCE WORK
set -uo pipefail
source_dir="$1"
work="$2"
check="$source_dir/scripts/check_layers.sh"
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Runs the check on a tree; leaves its exit status in $status and what it wrote in $out.
run_check() {
    out="$(bash "$check" "$1" 2>&1)"
    status=$?
}

run_check "$source_dir"
[ "$status" -eq 0 ] || fail "the source tree does not pass (exit $status):"$'\n'"$out"

tree="$work/tree"
rm -rf "$tree"
mkdir -p "$tree/docs"
cp "$source_dir/docs/layout.md" "$tree/docs/layout.md"
for header in platform/core/Text.h base/ShellState.h calendar/CalendarState.h markings/MarkingsState.h \
    notes/NotesState.h shell/FrmMain.h; do
    mkdir -p "$tree/$(dirname "$header")"
    echo "#pragma once" >"$tree/$header"
done
# FILE, then its lines; every include is allowed but the ones the expected output names.
write() {
    local file="$tree/$1"
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}
write calendar/Sheet.cpp \
    '#include "calendar/CalendarState.h"' \
    '#include "base/ShellState.h"' \
    '#include <QString>' \
    '#include "markings/MarkingsState.h"' \
    'void sheet() {}'
write platform/core/Text.cpp \
    '#include "Text.h"' \
    '' \
    '  #  include <shell/FrmMain.h>'
write tools/Alarm.cpp \
    '#include "../base/ShellState.h"' \
    '#include "../notes/NotesState.h"'
write notes/Notes.cpp \
    '#include "../calendar/CalendarState.h"' \
    '#include <platform/core/Text.h>' \
    '#include "reminders/NotThere.h"'
write shell/FrmMain.cpp \
    '#include "FrmMain.h"' \
    '#include "markings/MarkingsState.h"' \
    '#include "../notes/NotesState.h"'
write tests/shell/FrmMainTest.cpp \
    '#include "shell/FrmMain.h"'

layer_message() {
    echo "$1:$2: includes $3, but $4/ is not below $5/ in the layer order of docs/layout.md"
}
expected="$(
    layer_message calendar/Sheet.cpp 4 '"markings/MarkingsState.h"' markings calendar
    layer_message platform/core/Text.cpp 3 '<shell/FrmMain.h>' shell platform/core
    layer_message tools/Alarm.cpp 2 '"../notes/NotesState.h"' notes tools
)"
run_check "$tree"
[ "$status" -eq 1 ] || fail "the tree with upward includes: exit $status, not 1"
if [ "$(sort <<<"$out")" != "$(sort <<<"$expected")" ]; then
    fail "the tree with upward includes:"$'\n'"--- expected"$'\n'"$expected"$'\n'"--- got"$'\n'"$out"
fi

# Without its table the order is unknown: the check refuses rather than passing everything.
sed '/^## The layer order/,$d' "$source_dir/docs/layout.md" >"$tree/docs/layout.md"
run_check "$tree"
[ "$status" -eq 2 ] || fail "the tree without the table: exit $status, not 2:"$'\n'"$out"

[ "$failures" -eq 0 ] || exit 1
echo "The layer check passes the source tree and names every upward include."
