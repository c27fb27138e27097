#!/usr/bin/env bash
# The engine's pinned signatures away from the optimised GCC build: built with clang (the
# AVX2 copies picked by this processor, as in the game), then with GCC on the baseline
# path alone (QV_SEM_CLONES: the copies every processor without AVX2 runs). Each tree
# builds only the engine and its tests, and runs them all: a second, no more. Both must
# give the values pinned in tests/engine, printed at the end.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${QV_JOBS:-$(nproc)}"
inicio=$SECONDS
etapa() { echo "== $1 ($((SECONDS - inicio)) s desde o início)"; }
# The tests that pin the engine's signatures, shown one by one; the other engine tests after them.
assinaturas='MotorReferencia.PartidasSemeadasTemAssinaturaFixa:MotorJogo.AssinaturaIgualComQualquerNumeroDeThreads'
# The window and the benchmarks stay out: nothing of them is built here.
opcoes=(-DCMAKE_BUILD_TYPE=Release -DQV_APP=OFF -DQV_BENCH=OFF)

# Which copies the loader picks in a tree: the AVX2 ones where they exist and the processor has AVX2.
caminho() {
  if nm -C "$1/engine/libengine.a" | grep 'clone \.avx2' >/dev/null; then
    if grep -qw avx2 /proc/cpuinfo 2>/dev/null; then echo "cópias AVX2"; else echo "cópias padrão (processador sem AVX2)"; fi
  else
    echo "só o caminho padrão"
  fi
}

testar() {
  local arvore="$1" nome="$2"
  etapa "construção ($nome)"
  cmake --build "$arvore" -j"$jobs" --target testes_do_motor
  etapa "testes do motor ($nome, $(caminho "$arvore"))"
  "$arvore/tests/testes_do_motor" --gtest_filter="$assinaturas"
  "$arvore/tests/testes_do_motor" --gtest_filter="-$assinaturas" --gtest_brief=1
}

etapa "configuração (clang)"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$raiz/build-clang" "${opcoes[@]}" >/dev/null
testar "$raiz/build-clang" "clang"

etapa "configuração (GCC, sem as cópias AVX2)"
CC=gcc CXX=g++ cmake -S "$raiz" -B "$raiz/build-padrao" -DQV_SEM_CLONES=ON "${opcoes[@]}" >/dev/null
testar "$raiz/build-padrao" "GCC"

# The tests passed in both trees: the engine gave each value pinned in the tests.
echo "== assinaturas conferidas nas duas construções"
sed -n 's/^ *{"\([^"]*\)".*\(0x[0-9a-f]\{16\}\)ull},$/\2  MotorReferencia: \1/p' "$raiz/tests/engine/motor_referencia_test.cpp"
sed -n 's/.*assinatura_de(um), \(0x[0-9a-f]\{16\}\)ull.*/\1  MotorJogo: quatro partidas em paralelo/p' "$raiz/tests/engine/motor_jogo_test.cpp"
etapa "fim"
