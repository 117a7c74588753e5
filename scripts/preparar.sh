#!/usr/bin/env bash
# Instala lo que falte de Debian, configura y compila en build/.
# Uso: scripts/preparar.sh [carpeta de compilación]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"

"$raiz/scripts/instalar-paquetes.sh"

cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
