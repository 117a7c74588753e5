#!/usr/bin/env bash
# zarpon de verdad, en un servidor X virtual y manejado con xdotool como lo
# haría un jugador: guarda la partida nueva, coge el churro, vuelve a guardar
# y acaba con la orden "fin".
#
# Uso: ventana_real.sh RUTA_DE_ZARPON [CARPETA_DE_CAPTURAS]
# Sale con 77 (prueba saltada) si faltan Xvfb o xdotool.
set -euo pipefail

zarpon="$1"
capturas="${2:-}"

for orden in Xvfb xdotool; do
  command -v "$orden" >/dev/null || { echo "falta $orden: prueba saltada"; exit 77; }
done

carpeta="$(mktemp -d)"
mkdir "$carpeta/juego"
pid_xvfb=""
pid_zarpon=""
limpiar() {
  [ -n "$pid_zarpon" ] && kill "$pid_zarpon" 2>/dev/null
  [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$carpeta"
}
trap limpiar EXIT

fallo() {
  echo "FALLO: $*" >&2
  [ -f "$carpeta/zarpon.log" ] && sed 's/^/  zarpon: /' "$carpeta/zarpon.log" >&2
  exit 1
}

# Espera a que se cumpla una condición, mirando cada décima de segundo, con
# un límite generoso para máquinas cargadas.
esperar() {
  local que="$1"
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  fallo "$que"
}

# La partida tal como la ve el jugador: los nueve números, sin blancos de más.
partida() { tr -s ' \r\n' ' ' <"$carpeta/juego/partida.dat" 2>/dev/null | sed 's/^ //; s/ $//'; }
partida_es() { [ "$(partida)" = "$1" ]; }

# Xvfb busca una pantalla libre y escribe su número por el descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/xvfb.log" &
pid_xvfb=$!
esperar "Xvfb no arranca" test -s "$carpeta/pantalla"
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_SCALE_FACTOR

cd "$carpeta/juego"
"$zarpon" >"$carpeta/zarpon.log" 2>&1 &
pid_zarpon=$!

ventana=""
buscar_ventana() { ventana="$(xdotool search --onlyvisible --classname '^zarpon$' 2>/dev/null | head -n1)"; [ -n "$ventana" ]; }
esperar "la ventana de zarpon no aparece" buscar_ventana
xdotool windowfocus --sync "$ventana"

# Un clic en un punto de la ventana, en píxeles desde su esquina.
clic() { xdotool mousemove --window "$ventana" --sync "$1" "$2" click 1; }
# Los centros de Guardar Partida y de la caja de órdenes.
guardar() { clic 432 384; }
caja() { clic 432 133; }

guardar
esperar "no aparece partida.dat con la partida nueva (hay: '$(partida)')" partida_es "0 0 0 0 1 0 0 0 0"

caja
xdotool type --delay 15 "coger churro"
xdotool key Return
guardar
esperar "partida.dat no tiene el churro (hay: '$(partida)')" partida_es "0 0 0 0 1 1 0 0 0"

if [ -n "$capturas" ] && command -v import >/dev/null; then
  import -window "$ventana" "$capturas/ventana-real.png" || true
fi

caja
xdotool type --delay 15 "fin"
xdotool key Return
sigue_vivo() { kill -0 "$pid_zarpon" 2>/dev/null; }
no_sigue_vivo() { ! sigue_vivo; }
esperar "zarpon no acaba con la orden fin" no_sigue_vivo
estado=0
wait "$pid_zarpon" || estado=$?
pid_zarpon=""
[ "$estado" -eq 0 ] || fallo "zarpon acabó con $estado"
partida_es "0 0 0 0 1 1 0 0 0" || fallo "fin tocó la partida guardada (hay: '$(partida)')"
echo "bien: guardar, jugar, guardar y fin en la ventana de verdad"
