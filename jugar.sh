#!/usr/bin/env bash
# Prepara todo lo necesario y abre el juego.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/scripts/preparar.sh" "$raiz/build" >/dev/null
ventana="$raiz/build/src/ventanas/zarpon"
if [ -x "$ventana" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$ventana"
fi
exec "$raiz/build/src/zarpon-texto"
