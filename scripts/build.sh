#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/program):
#   build.sh run    the program's own targets only
#   build.sh test   everything, tests and benchmarks included (the default), with the compiler's warnings as
#                   errors; the run build leaves that as build/ has it, so that going from one to the other
#                   does not compile everything again
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-test}"
"$here/scripts/setup.sh" "$mode"
if [ "$mode" = run ]; then
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVA_BUILD_TESTS=OFF -DVA_BUILD_BENCH=OFF
    cmake --build "$here/build" --parallel "$(nproc)" --target program
else
    cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVA_BUILD_TESTS=ON -DVA_BUILD_BENCH=ON \
        -DVA_WERROR=ON
    cmake --build "$here/build" --parallel "$(nproc)"
fi
