#!/usr/bin/env bash
# Prepara todo lo necesario y abre el juego: la ventana si hay escritorio, el
# terminal si no.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
ventana="$raiz/build/src/ventanas/zarpon"
terminal="$raiz/build/src/zarpon-texto"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then programa="$ventana"; else programa="$terminal"; fi

# Si ya está compilado y no ha cambiado nada desde entonces, se abre sin más:
# comprobar paquetes y compilar cuesta segundos aunque no haya nada que hacer.
al_dia() {
  [ -x "$1" ] && [ -z "$(find "$raiz/src" "$raiz/CMakeLists.txt" "$raiz/cmake" \
    "$raiz/scripts/paquetes-debian.txt" -newer "$1" -print -quit)" ]
}
if ! al_dia "$programa"; then
  "$raiz/scripts/preparar.sh" "$raiz/build" >/dev/null
fi
if [ "$programa" = "$ventana" ] && [ ! -x "$ventana" ]; then programa="$terminal"; fi
exec "$programa"
