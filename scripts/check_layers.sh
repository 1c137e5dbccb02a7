#!/usr/bin/env bash
# Names every file that includes a header of a folder not below its own in the layer order, the table under
# "## The layer order" in docs/layout.md. The links alone programs catch a call upward; this catches the use
# of a header's inline variable upward too, which links.
#   check_layers.sh [ROOT]   the tree to check, by default the one this script is in
# Exit status: 0 when every include keeps the order, 1 when some do not (each named FILE:LINE), 2 when the
# table cannot be read.
# Plain awk, as Debian's mawk runs it.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
doc="$root/docs/layout.md"
if [ ! -r "$doc" ]; then
    echo "check_layers.sh: cannot read $doc" >&2
    exit 2
fi

# The table's folders in its order, one a line, each followed by every folder below it.
layers="$(awk '
    function trim(s) { gsub(/^[ \t\r]+|[ \t\r]+$/, "", s); return s }
    function refuse(why) { print "check_layers.sh: docs/layout.md, the layer order: " why > "/dev/stderr"; failed = 1; exit 2 }
    function folder_name(s) { return s ~ /^[A-Za-z0-9_.-]+(\/[A-Za-z0-9_.-]+)*$/ }
    /^#/ { in_table = ($0 ~ /^## The layer order[ \t\r]*$/); if (in_table) headings++; next }
    !in_table || !/^\|/ { next }
    {
        rows++
        line = $0
        gsub(/`/, "", line)
        split(line, cell, "|")
        folder = trim(cell[2])
        if (rows == 1 || folder ~ /^[-: ]+$/) next
        if (!folder_name(folder)) refuse("\"" folder "\" is not a folder")
        if (folder in known) refuse(folder " is listed twice")
        known[folder] = 1
        order[++count] = folder
        list = trim(cell[3])
        if (list == "(none)" || list == "") next
        n = split(list, below_it, ",")
        for (i = 1; i <= n; i++) {
            name = trim(below_it[i])
            if (!folder_name(name)) refuse("\"" name "\" below " folder " is not a folder")
            direct[folder, name] = 1
        }
    }
    END {
        if (failed) exit 2
        if (headings != 1 || count == 0) refuse("no table under a heading \"## The layer order\"")
        for (pair in direct) {
            split(pair, part, SUBSEP)
            if (!(part[2] in known)) refuse(part[2] " (below " part[1] ") has no row of its own")
            below[pair] = 1
        }
        do {
            grew = 0
            for (i = 1; i <= count; i++) for (j = 1; j <= count; j++) for (k = 1; k <= count; k++) {
                a = order[i]; b = order[j]; c = order[k]
                if ((a, b) in below && (b, c) in below && !((a, c) in below)) { below[a, c] = 1; grew = 1 }
            }
        } while (grew)
        for (i = 1; i <= count; i++) {
            a = order[i]
            if ((a, a) in below) refuse(a " lies below itself")
            text = a
            for (j = 1; j <= count; j++) if ((a, order[j]) in below) text = text " " order[j]
            print text
        }
    }' "$doc")" || exit 2

folders=()
while read -r folder _; do
    if [ -d "$root/$folder" ]; then folders+=("$folder"); fi
done <<<"$layers"
if [ "${#folders[@]}" -eq 0 ]; then exit 0; fi

# An include counts when it names a file of a layered folder: a quoted one from the including file's own
# folder first, then from the root as the build's include path has it; an angled one from the root alone.
# Qt's and the system's headers name no file here.
status=0
awk -v root="$root" '
    function folder_of(path,    i, f, best) {
        best = ""
        for (i = 1; i <= count; i++) {
            f = order[i]
            if (substr(path, 1, length(f) + 1) == f "/" && length(f) > length(best)) best = f
        }
        return best
    }
    function normal(path,    n, i, part, depth, kept, out) {
        if (substr(path, 1, 1) == "/") return ""
        n = split(path, part, "/")
        depth = 0
        for (i = 1; i <= n; i++) {
            if (part[i] == "" || part[i] == ".") continue
            if (part[i] == "..") { if (depth == 0) return ""; depth--; continue }
            kept[++depth] = part[i]
        }
        out = kept[1]
        for (i = 2; i <= depth; i++) out = out "/" kept[i]
        return out
    }
    FNR == 1 { input++ }
    input == 1 { order[++count] = $1; for (i = 2; i <= NF; i++) below[$1, $i] = 1; next }
    { present[$0] = 1; if ($0 ~ /\.(h|hpp|cpp|cc|cxx)$/) sources[++source_count] = $0 }
    END {
        found = 0
        for (s = 1; s <= source_count; s++) {
            file = sources[s]
            own = folder_of(file)
            here = file
            sub(/[^\/]*$/, "", here)
            number = 0
            while ((getline line < (root "/" file)) > 0) {
                number++
                if (line !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
                sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
                opening = substr(line, 1, 1)
                closing = opening == "<" ? ">" : "\""
                end = index(substr(line, 2), closing)
                if (end == 0) continue
                name = substr(line, 2, end - 1)
                target = ""
                if (opening == "\"") { target = normal(here name); if (!(target in present)) target = "" }
                if (target == "") { target = normal(name); if (!(target in present)) continue }
                theirs = folder_of(target)
                if (theirs == own || (own, theirs) in below) continue
                print file ":" number ": includes " opening name closing ", but " theirs "/ is not below " own \
                    "/ in the layer order of docs/layout.md"
                found = 1
            }
            close(root "/" file)
        }
        exit found
    }' <(printf '%s\n' "$layers") <(cd "$root" && find "${folders[@]}" -type f | LC_ALL=C sort -u) >&2 || status=$?
exit "$status"
