#!/usr/bin/env bash
# Pasa un programa de pruebas con la accesibilidad de Qt encendida de
# verdad, como cuando hay un lector de pantalla: un servidor X virtual, un
# bus de sesión de D-Bus y, en él, el bus de AT-SPI. Qt enciende su puente
# con AT-SPI al encontrarlo; el lector en sí no hace falta.
#
# Uso: con_lector.sh PROGRAMA [ARGUMENTOS...]
# Sale con 77 (prueba saltada) si falta Xvfb, xdpyinfo, dbus-run-session o AT-SPI.
set -euo pipefail

programa="$1"
shift

lanzador=""
for ruta in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
            /usr/lib/at-spi2/at-spi-bus-launcher; do
  if [ -x "$ruta" ]; then lanzador="$ruta"; break; fi
done
[ -n "$lanzador" ] || { echo "falta at-spi-bus-launcher (at-spi2-core): prueba saltada"; exit 77; }
for orden in Xvfb xdpyinfo dbus-run-session; do
  command -v "$orden" >/dev/null || { echo "falta $orden: prueba saltada"; exit 77; }
done
source "$(dirname "$0")/../entorno.sh"

carpeta="$(mktemp -d)"
limpiar() {
  pantalla_parar
  rm -rf "$carpeta"
}
trap limpiar EXIT
carpetas_propias "$carpeta"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset AT_SPI_BUS_ADDRESS

# Dentro de una sesión de D-Bus propia, que se cierra con el programa: el
# lanzador deja el bus de AT-SPI a la espera y el programa lo encuentra. Si
# el programa no llega a conectar con la pantalla (otra prueba se la llevó),
# se prueba otra vez con otro servidor X.
for intento in 1 2 3; do
  pantalla_arrancar "$carpeta" || exit 1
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
  ' con_lector "$lanzador" "$programa" "$@" >"$carpeta/salida.log" 2>&1 || estado=$?
  cat "$carpeta/salida.log"
  if [ "$estado" -ne 0 ] && pantalla_perdida "$carpeta/salida.log"; then
    echo "intento $intento: el programa no pudo usar la pantalla $DISPLAY (acabó con $estado); otra vez" >&2
    pantalla_parar
    continue
  fi
  exit "$estado"
done
echo "FALLO: el programa no llega a conectar con ningún servidor X" >&2
exit 1
