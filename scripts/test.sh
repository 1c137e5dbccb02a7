#!/usr/bin/env bash
# Builds everything and runs every test, headless but for the display.* tests, which start a virtual X display of
# their own. Both modes first check the layer order (scripts/check_layers.sh: no file includes a header of a folder
# above its own in docs/layout.md's table) and stop at once on a breach.
#   test.sh            the formatting of every source file git tracks, then the normal build in build/ with the
#                      compiler's warnings as errors, every test through CTest
#   test.sh sanitize   a build of its own in build-sanitize/ with AddressSanitizer and
#                      UndefinedBehaviorSanitizer and the warnings as errors; each test program runs whole, and
#                      any report, a leak's too, fails the run
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
    "") ;;
    sanitize) ;;
    *) echo "usage: $0 [sanitize]" >&2; exit 2 ;;
esac

# Before anything is installed or built: a header's inline variable used from below links, and only this sees it.
"$here/scripts/check_layers.sh" "$here"

# Every .cpp and .h that git tracks stays as clang-format makes it with the project's style. The check runs
# clang-format 14, the one Debian 12 ships, by its versioned name: another version lays out some lines
# otherwise, and the check and every developer's editor must agree.
check_format() {
    local out status=0 files
    out="$(cd "$here" && git ls-files -z -- '*.cpp' '*.h' |
        xargs -0 -r -P "$(nproc)" -n 16 clang-format-14 --style=file --dry-run --Werror --ferror-limit=1 2>&1)" ||
        status=$?
    files="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)"
    if [ -n "$files" ]; then
        echo "These files differ from what clang-format makes of them (clang-format-14 -i FILE mends one):" >&2
        echo "$files" >&2
        return 1
    fi
    if [ "$status" -ne 0 ]; then
        echo "$out" >&2
        echo "The format check could not run." >&2
        return 1
    fi
}

if [ -z "$mode" ]; then
    "$here/scripts/setup.sh" test
    check_format
    "$here/scripts/build.sh" test
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)" --timeout 300
    exit 0
fi

build="$here/build-sanitize"
# Leaks are faults too; the suppressions name only what is made once for the whole run and freed by nothing on
# purpose.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
"$here/scripts/setup.sh" test
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVA_BUILD_TESTS=ON -DVA_BUILD_BENCH=OFF \
    -DVA_SANITIZE=ON -DVA_WERROR=ON
# The instrumented build is heavy; four jobs leave room on a shared machine.
cmake --build "$build" --parallel 4
failed=()
for program in "$build"/tests/*_tests; do
    name="$(basename "$program")"
    echo "=== $name"
    # Whole, in one process: a fault one case leaves behind shows in the cases after it.
    if ! "$program"; then failed+=("$name"); fi
done
if [ "${#failed[@]}" -ne 0 ]; then
    echo "Failed under the sanitizers: ${failed[*]}" >&2
    exit 1
fi
echo "Every test program ran clean under the sanitizers."
