#!/usr/bin/env bash
# Las pruebas del juego en el navegador: las transcripciones con el motor en
# WebAssembly bajo Node, y la página jugada en un Chromium sin pantalla. Deja
# capturas de la página en <carpeta>/capturas.
# Uso: scripts/probar-web.sh [carpeta de compilación]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build-web}"
"$raiz/scripts/preparar-web.sh" "$build"
ctest --test-dir "$build" --output-on-failure -j4
