#!/usr/bin/env bash
# Builds the program and starts it from its program folder, where it keeps its data files.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh" run
cd "$here/build/program"
exec "./Velmora Aster.exe" "$@"
