#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/tools/instalar.sh"
bash "$raiz/tools/construir_jogo.sh"
exec "$raiz/build/app/quintavera"
