#!/usr/bin/env bash
# Prepara todo lo necesario y abre el juego: la ventana si hay escritorio, el
# terminal si no.
#   ./jugar.sh       la ventana (o el terminal, si no hay escritorio)
#   ./jugar.sh --idioma en
#                    lo mismo en inglés (lo que venga detrás va al juego)
#   ./jugar.sh web   el juego en el navegador, en http://127.0.0.1:8000/
#                    (PUERTO=NNNN para otro puerto)
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"

if [ "${1:-}" = web ]; then
  puerto="${PUERTO:-8000}"
  "$raiz/scripts/preparar-web.sh" "$raiz/build-web" sitio >/dev/null
  registro="$raiz/build-web/servidor.log"
  /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$raiz/build-web/sitio" "$puerto" \
    >"$registro" 2>&1 &
  servidor=$!
  sleep 0.5
  if ! kill -0 "$servidor" 2>/dev/null; then
    echo "No se ha podido servir el juego en el puerto $puerto:" >&2
    tail -n 3 "$registro" >&2
    exit 1
  fi
  echo "El Zarpón está en http://127.0.0.1:$puerto/ (Control+C para pararlo)"
  wait "$servidor"
  exit $?
fi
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
exec "$programa" "$@"
