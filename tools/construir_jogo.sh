#!/usr/bin/env bash
# Builds the game alone (no tests, no benchmarks) in build/, optimised: the build that
# tools/jogar.sh starts. tools/testar.sh builds its optimised tests in the same tree, so
# the game's objects serve both.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$raiz/build" --target quintavera -j"$(nproc)"
