#!/usr/bin/env bash
# Builds everything and runs every test headless:
#   test.sh            the normal build in build/, every test through CTest
#   test.sh sanitize   a build of its own in build-sanitize/ with AddressSanitizer and
#                      UndefinedBehaviorSanitizer; each test program runs whole, and any report fails the run
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in
    "") ;;
    sanitize) ;;
    *) echo "usage: $0 [sanitize]" >&2; exit 2 ;;
esac
if [ -z "$mode" ]; then
    "$here/scripts/build.sh" test
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)" --timeout 300
    exit 0
fi

build="$here/build-sanitize"
# Leak checking stays off: what is made once for the whole run (the windows' key-preview filter) is never
# freed, and the checker would count it.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
"$here/scripts/setup.sh" test
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVA_BUILD_TESTS=ON -DVA_BUILD_BENCH=OFF \
    -DVA_SANITIZE=ON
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
