#!/usr/bin/env bash
# Installs what is needed, builds the game twice (optimised, and with AddressSanitizer
# and UBSan) and runs every test in both builds; then the engine's signatures once more,
# built with clang and on the engine's portable path. Each stage prints its time.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
inicio=$SECONDS
etapa() { echo "== $1 ($((SECONDS - inicio)) s desde o início)"; }

etapa "instalação"
bash "$raiz/tools/instalar.sh"

# The optimised tests build in the game's own tree (tools/construir_jogo.sh): the game
# first, then the tests, tools and benchmarks around it.
etapa "construção otimizada"
bash "$raiz/tools/construir_jogo.sh"
cmake --build "$raiz/build" -j"$jobs"
etapa "testes (otimizado)"
ctest --test-dir "$raiz/build" --output-on-failure -j"$jobs"

etapa "construção com AddressSanitizer + UBSan"
# -Og: the sanitized code compiles in three fifths of -O1's time on two cores and the tests
# run as fast (measured: 602 s against 1,003 s to build, 634 s against 643 s to test).
cmake -S "$raiz" -B "$raiz/build-san" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_APP=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1"
# Only what the tests run: the test binary and the browser tests' server.
cmake --build "$raiz/build-san" -j"$jobs" --target testes servidor_de_teste
etapa "testes (AddressSanitizer + UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$raiz/build-san" --output-on-failure -j"$jobs"
etapa "assinaturas do motor com clang e no caminho padrão (tools/testar_clang.sh)"
bash "$raiz/tools/testar_clang.sh"
etapa "fim"
