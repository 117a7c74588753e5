#!/usr/bin/env bash
# Instala lo que falte de Debian y compila el juego para el navegador con
# Emscripten. Deja el sitio en <carpeta>/sitio.
# Uso: scripts/preparar-web.sh [carpeta de compilación] [objetivo...]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build-web}"
shift || true

"$raiz/scripts/instalar-paquetes.sh"

# Las herramientas de Emscripten de Debian buscan sus módulos de Node (acorn)
# en la carpeta de Debian, aunque el node del PATH sea otro.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
registro="$(mktemp)"
if ! emcmake cmake -S "$raiz" -B "$build" >"$registro" 2>&1; then
  cat "$registro" >&2
  rm -f "$registro"
  exit 1
fi
rm -f "$registro"
objetivos=()
for o in "$@"; do objetivos+=(--target "$o"); done
cmake --build "$build" -j"$(nproc)" "${objetivos[@]}"
