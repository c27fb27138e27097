#!/usr/bin/env bash
# Installs what is needed, builds the game twice (optimised, and with AddressSanitizer
# and UBSan) and runs every test in both builds.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/instalar.sh"
jobs="$(nproc)"
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The same optimisation as the game's own build (tools/construir_jogo.sh), so that ccache
# serves one build from the other.
cmake -S "$raiz" -B "$raiz/build-teste" -DCMAKE_BUILD_TYPE=Release "${lancador[@]}"
cmake --build "$raiz/build-teste" -j"$jobs"
cmake -S "$raiz" -B "$raiz/build-san" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_APP=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" "${lancador[@]}"
cmake --build "$raiz/build-san" -j"$jobs"

echo "== testes (otimizado)"
ctest --test-dir "$raiz/build-teste" --output-on-failure -j"$jobs"
echo "== testes (AddressSanitizer + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$raiz/build-san" --output-on-failure -j"$jobs"
