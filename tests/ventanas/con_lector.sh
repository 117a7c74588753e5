#!/usr/bin/env bash
# Pasa un programa de pruebas con la accesibilidad de Qt encendida de
# verdad, como cuando hay un lector de pantalla: un servidor X virtual, un
# bus de sesión de D-Bus y, en él, el bus de AT-SPI. Qt enciende su puente
# con AT-SPI al encontrarlo; el lector en sí no hace falta.
#
# Uso: con_lector.sh PROGRAMA [ARGUMENTOS...]
# Sale con 77 (prueba saltada) si falta Xvfb, dbus-run-session o AT-SPI.
set -euo pipefail

programa="$1"
shift

lanzador=""
for ruta in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
            /usr/lib/at-spi2/at-spi-bus-launcher; do
  if [ -x "$ruta" ]; then lanzador="$ruta"; break; fi
done
[ -n "$lanzador" ] || { echo "falta at-spi-bus-launcher (at-spi2-core): prueba saltada"; exit 77; }
for orden in Xvfb dbus-run-session; do
  command -v "$orden" >/dev/null || { echo "falta $orden: prueba saltada"; exit 77; }
done

carpeta="$(mktemp -d)"
pid_xvfb=""
limpiar() {
  [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$carpeta"
}
trap limpiar EXIT

# Xvfb busca una pantalla libre y escribe su número por el descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/xvfb.log" &
pid_xvfb=$!
for _ in $(seq 600); do
  [ -s "$carpeta/pantalla" ] && break
  sleep 0.1
done
[ -s "$carpeta/pantalla" ] || { echo "Xvfb no arranca" >&2; cat "$carpeta/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$carpeta/pantalla")"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$carpeta"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR AT_SPI_BUS_ADDRESS

# Dentro de una sesión de D-Bus propia, que se cierra con el programa: el
# lanzador deja el bus de AT-SPI a la espera y el programa lo encuentra.
estado=0
dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  lanzador=$!
  shift
  estado=0
  "$@" || estado=$?
  kill "$lanzador" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$estado"
' con_lector "$lanzador" "$programa" "$@" || estado=$?
exit "$estado"
