#!/usr/bin/env bash
# Builds the game alone (no tests, no benchmarks) in build/, optimised: the build that
# tools/jogar.sh starts. tools/testar.sh builds its optimised tests in the same tree, so
# the game's objects serve both.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release "${lancador[@]}"
cmake --build "$raiz/build" --target quintavera -j"$(nproc)"
