#!/usr/bin/env bash
# Builds the game alone (no tests, no benchmarks) in build/, optimised: the build that
# tools/jogar.sh starts and that CI builds too.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF "${lancador[@]}"
cmake --build "$raiz/build" --target quintavera -j"$(nproc)"
