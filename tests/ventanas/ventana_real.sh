#!/usr/bin/env bash
# zarpon de verdad, en un servidor X virtual y manejado con xdotool como lo
# haría un jugador: guarda la partida nueva, coge el churro, vuelve a guardar
# y acaba con la orden "fin". Después, la lengua: la del entorno, y --idioma
# por encima de ella.
#
# Uso: ventana_real.sh RUTA_DE_ZARPON [CARPETA_DE_CAPTURAS]
# Sale con 77 (prueba saltada) si faltan Xvfb, xdpyinfo o xdotool.
set -euo pipefail

zarpon="$1"
capturas="${2:-}"

for orden in Xvfb xdotool xdpyinfo; do
  command -v "$orden" >/dev/null || { echo "falta $orden: prueba saltada"; exit 77; }
done
source "$(dirname "$0")/../entorno.sh"

carpeta="$(mktemp -d)"
mkdir "$carpeta/juego"
carpetas_propias "$carpeta"
# En castellano, pase lo que pase en el entorno de quien pasa las pruebas:
# la lengua de cada caso la pone el caso.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Lo que se añade al entorno de zarpon y sus opciones (abrir_zarpon).
lengua_zarpon=()
pid_zarpon=""
limpiar() {
  # Sin cortar la limpieza si zarpon ya no está: el servidor X se queda si
  # no, con la salida de la prueba abierta.
  if [ -n "$pid_zarpon" ]; then kill "$pid_zarpon" 2>/dev/null || true; fi
  pantalla_parar
  wait 2>/dev/null
  rm -rf "$carpeta"
}
trap limpiar EXIT

fallo() {
  echo "FALLO: $*" >&2
  # Lo que había en la pantalla, para ver qué pasó.
  if [ -n "$capturas" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "$capturas/ventana-real-fallo.png" 2>/dev/null &&
      echo "  la pantalla, en $capturas/ventana-real-fallo.png" >&2
  fi
  [ -f "$carpeta/zarpon.log" ] && sed 's/^/  zarpon: /' "$carpeta/zarpon.log" >&2
  exit 1
}

sigue_vivo() { [ -n "$pid_zarpon" ] && kill -0 "$pid_zarpon" 2>/dev/null; }

# Espera a que se cumpla una condición, mirando cada décima de segundo, con
# un límite generoso para máquinas cargadas. Si zarpon o el servidor X se
# mueren mientras tanto, falla en el acto diciendo por qué.
esperar() {
  local que="$1"
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    sigue_vivo || fallo "$que: zarpon ya no está"
    kill -0 "$pantalla_pid" 2>/dev/null || fallo "$que: el servidor X ($DISPLAY) se ha caído"
    sleep 0.1
  done
  fallo "$que"
}

# La partida tal como la ve el jugador: los nueve números, sin blancos de más.
partida() { tr -s ' \r\n' ' ' <"$carpeta/juego/partida.dat" 2>/dev/null | sed 's/^ //; s/ $//'; }
partida_es() { [ "$(partida)" = "$1" ]; }

# Un servidor X propio que ya contesta, y zarpon en él. Si zarpon no llega a
# conectar (otra prueba se llevó la pantalla), se prueba con otro servidor.
cd "$carpeta/juego"
ventana=""
buscar_ventana() { ventana="$(xdotool search --onlyvisible --classname '^zarpon$' 2>/dev/null | head -n1)"; [ -n "$ventana" ]; }
# Abre zarpon (con las opciones que se le den) y espera su ventana; si
# pierde la pantalla con otra prueba, arranca otro servidor y lo intenta de
# nuevo.
abrir_zarpon() {
  ventana=""
  for intento in 1 2 3; do
    pantalla_viva || { pantalla_parar; pantalla_arrancar "$carpeta" || fallo "no hay servidor X"; }
    env "${lengua_zarpon[@]}" "$zarpon" "$@" >"$carpeta/zarpon.log" 2>&1 &
    pid_zarpon=$!
    for _ in $(seq 600); do
      buscar_ventana && break
      sigue_vivo || break
      kill -0 "$pantalla_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$ventana" ] && break
    if sigue_vivo && kill -0 "$pantalla_pid" 2>/dev/null; then
      fallo "la ventana de zarpon no aparece"
    fi
    estado=0
    wait "$pid_zarpon" 2>/dev/null || estado=$?
    pid_zarpon=""
    if pantalla_perdida "$carpeta/zarpon.log" || ! kill -0 "$pantalla_pid" 2>/dev/null; then
      echo "intento $intento: zarpon no pudo usar la pantalla $DISPLAY (acabó con $estado); otra vez" >&2
      sed 's/^/  zarpon: /' "$carpeta/zarpon.log" >&2
      pantalla_parar
      continue
    fi
    fallo "zarpon acabó con $estado antes de enseñar la ventana"
  done
  [ -n "$ventana" ] || fallo "zarpon no llega a conectar con ningún servidor X"
  xdotool windowfocus --sync "$ventana"
}

# Espera a que zarpon se vaya por su cuenta, con 0.
esperar_salida() {
  for _ in $(seq 600); do
    sigue_vivo || break
    sleep 0.1
  done
  sigue_vivo && fallo "zarpon no acaba: $1"
  estado=0
  wait "$pid_zarpon" || estado=$?
  pid_zarpon=""
  [ "$estado" -eq 0 ] || fallo "zarpon acabó con $estado: $1"
}

abrir_zarpon
# Sin --sync: xdotool espera a que el puntero se mueva, y si ya estaba ahí
# (dos clics seguidos en la caja) se queda quince segundos esperando. El
# servidor X atiende el movimiento y el clic en orden de todos modos.
clic() { xdotool mousemove --window "$ventana" "$1" "$2" click 1; }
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
esperar_salida "con la orden fin"
partida_es "0 0 0 0 1 1 0 0 0" || fallo "fin tocó la partida guardada (hay: '$(partida)')"
echo "bien: guardar, jugar, guardar y fin en la ventana de verdad"

# La sesión. Matado a media partida, al abrirlo sigue donde estaba; lo que
# dice Guardar Partida es el estado en juego.
orden() { caja; xdotool type --delay 15 "$1"; xdotool key Return; }
rm -f partida.dat
abrir_zarpon
orden "coger churro"
orden "puerta"
# Se mata cuando la puerta ya está apuntada en la sesión: con la máquina
# cargada, la ventana puede ir aún por la orden anterior, y matarla antes
# pierde, como debe, la orden que estaba a medias.
esperar "la sesión no apunta la puerta" grep -q puerta "$XDG_STATE_HOME/zarpon/sesion"
kill -KILL "$pid_zarpon"
wait "$pid_zarpon" 2>/dev/null || true
pid_zarpon=""
[ -f "$XDG_STATE_HOME/zarpon/sesion" ] || fallo "no hay sesión guardada en $XDG_STATE_HOME/zarpon"
[ -f partida.dat ] && fallo "la sesión ha escrito partida.dat"
abrir_zarpon
guardar
esperar "matado, no sigue en la calle con el churro (hay: '$(partida)')" partida_es "0 0 0 0 2 1 0 0 0"

# Si hay una ventana modal (la despedida o un final) encima.
hay_modal() { [ "$(xdotool search --onlyvisible --classname '^zarpon$' 2>/dev/null | wc -l)" -ge 2 ]; }

# La orden que acaba la partida, hasta que se abre la ventana del final. Con
# la máquina muy cargada, el clic en la caja puede perderse y lo tecleado irse
# al botón que tenía el foco (Cargar Partida, que no cambia nada al volver a
# pulsarse): si en veinte segundos no hay ventana, se vuelve a escribir.
final_hasta_la_ventana() {
  for _ in 1 2 3; do
    orden "$1"
    for _ in $(seq 200); do
      hay_modal && return 0
      sigue_vivo || fallo "$2: zarpon ya no está"
      sleep 0.1
    done
  done
  fallo "no se abre la ventana de $2"
}

# Escape en la caja abre la despedida. Con la máquina muy cargada, la tecla
# puede llegar antes de que la caja tenga el foco y perderse: si en diez
# segundos no hay despedida, se vuelve a pulsar en la caja (nunca con la
# despedida ya abierta, que Escape cerraría).
escape_hasta_la_despedida() {
  for _ in 1 2 3 4 5; do
    caja
    xdotool key Escape
    for _ in $(seq 100); do
      hay_modal && return 0
      sigue_vivo || fallo "Escape: zarpon ya no está"
      sleep 0.1
    done
  done
  fallo "no se abre la ventana de la despedida"
}

# Un clic que la sesión apunta. Con la máquina muy cargada, un clic puede
# perderse (como la tecla de la despedida): si en diez segundos la sesión no
# lo tiene, se repite (sólo para botones que se pueden pulsar dos veces sin
# que cambie nada, como Cargar Partida).
en_la_sesion() { grep -qF -- "$1" "$XDG_STATE_HOME/zarpon/sesion" 2>/dev/null; }
hasta_la_sesion() {
  local apunte="$1"
  shift
  for _ in 1 2 3 4 5; do
    "$@"
    for _ in $(seq 100); do
      en_la_sesion "$apunte" && return 0
      sigue_vivo || fallo "$apunte: zarpon ya no está"
      sleep 0.1
    done
  done
  fallo "la sesión no apunta «$apunte»"
}

# Cada salida del juego acaba también la sesión: la próxima vez, sala 1.
# Para los dos finales, una partida guardada en la sala 12.
sala12="2 3 1 2 12 2 2 2 2"
salir() {
  case "$1" in
    boton_fin) clic 432 480 ;;
    orden_fin) orden "mirar el final" ;;
    escape) escape_hasta_la_despedida; xdotool key Return ;;
    victoria|derrota)
      printf ' %s\r\n' "$(echo "$sala12" | sed 's/ /  /g')" >partida.dat
      # En el registro, un botón va por su nombre entre tabuladores.
      hasta_la_sesion $'\tcargar\t' clic 432 336
      if [ "$1" = victoria ]; then final="saltar"; else final="correr hacia el coche"; fi
      final_hasta_la_ventana "$final" "$1"
      xdotool key Return ;;
  esac
}
# (Cerrar la ventana, sin gestor de ventanas, lo prueban las pruebas de Form1.)
for como in boton_fin orden_fin escape victoria derrota; do
  orden "coger churro"
  salir "$como"
  esperar_salida "al salir con $como"
  [ -f "$XDG_STATE_HOME/zarpon/sesion" ] && fallo "tras $como sigue habiendo sesión"
  rm -f partida.dat
  abrir_zarpon
  guardar
  esperar "tras $como no empieza en la sala 1 (hay: '$(partida)')" partida_es "0 0 0 0 1 0 0 0 0"
done
orden "fin"
esperar_salida "con la orden fin"
echo "bien: matado sigue donde estaba; Fin del juego, FIN, Escape y los dos finales empiezan de nuevo"

# La lengua. En cada caso, una orden que sólo entiende la lengua que tiene
# que salir coge el churro, y Guardar Partida lo deja en partida.dat.
lengua() {
  local nombre="$1" entorno="$2" orden_churro="$3"
  shift 3
  rm -f partida.dat
  read -r -a lengua_zarpon <<<"$entorno"
  abrir_zarpon "$@"
  orden "$orden_churro"
  guardar
  esperar "$nombre: «$orden_churro» no coge el churro (hay: '$(partida)')" partida_es "0 0 0 0 1 1 0 0 0"
  clic 432 480
  esperar_salida "$nombre: con Fin del juego"
  lengua_zarpon=()
}
lengua language_en "LANGUAGE=en" "take the churro"
lengua lang_en_gb "LANG=en_GB.UTF-8" "get churro"
lengua opcion_es_sobre_language_en "LANGUAGE=en LANG=en_GB.UTF-8" "coger churro" --idioma es
lengua opcion_en_sobre_lang_es "LANG=es_ES.UTF-8" "take churro" --idioma=en
echo "bien: la ventana habla la lengua del entorno, y --idioma manda sobre él"
