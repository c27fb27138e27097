#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/instalar.sh"
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF
cmake --build "$raiz/build" -j"$(nproc)"
exec "$raiz/build/app/quintavera"
