#!/usr/bin/env bash
# Prepara todo lo necesario y pasa todas las pruebas, sin pantalla.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/scripts/preparar.sh" "$raiz/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)"
# Y otra vez la parte sin ventanas con AddressSanitizer y UndefinedBehaviorSanitizer.
"$raiz/scripts/probar-sanitizado.sh" "$raiz/build-san"
# Y el juego en el navegador: el motor en WebAssembly y la página en Chromium.
"$raiz/scripts/probar-web.sh" "$raiz/build-web"
