# Lo que comparten los guiones de prueba que lanzan programas (se lee con
# «source», no se ejecuta):
#
#   carpetas_propias CARPETA   HOME y las carpetas XDG dentro de CARPETA, para
#                              que el programa no lea ni escriba las del que
#                              pasa las pruebas ni las de otra prueba a la vez.
#   pantalla_arrancar CARPETA  un Xvfb propio que ya contesta; deja DISPLAY
#                              puesto y el pid del servidor en pantalla_pid.
#   pantalla_viva              si el servidor sigue vivo y contesta.
#   pantalla_perdida FICHERO   si en FICHERO un cliente X dice que no pudo
#                              conectar (el servidor que había no era el suyo).
#   pantalla_parar             apaga el servidor.
#
# Varias pruebas a la vez (ctest -j) arrancan cada una su Xvfb con
# -displayfd, que busca él mismo una pantalla libre. Aun así una puede perder
# la carrera con otra que arranca o se apaga a la vez (por ejemplo, la que se
# apaga se lleva el enchufe de /tmp/.X11-unix de la nueva): por eso se espera
# a que la pantalla conteste de verdad y, si no, se arranca otro servidor.

carpetas_propias() {
  local carpeta="$1"
  mkdir -p "$carpeta/casa" "$carpeta/xdg/config" "$carpeta/xdg/datos" "$carpeta/xdg/estado" \
           "$carpeta/xdg/cache" "$carpeta/xdg/ejecucion"
  chmod 700 "$carpeta/xdg/ejecucion"
  export HOME="$carpeta/casa"
  export XDG_CONFIG_HOME="$carpeta/xdg/config"
  export XDG_DATA_HOME="$carpeta/xdg/datos"
  export XDG_STATE_HOME="$carpeta/xdg/estado"
  export XDG_CACHE_HOME="$carpeta/xdg/cache"
  export XDG_RUNTIME_DIR="$carpeta/xdg/ejecucion"
  # El juego habla la lengua del entorno: las pruebas, en castellano, la
  # tenga quien la tenga quien las pasa.
  export LANGUAGE=es
}

pantalla_pid=""
pantalla_numero=""

# El servidor está vivo, su enchufe sigue en /tmp/.X11-unix y contesta.
pantalla_viva() {
  [ -n "$pantalla_pid" ] && kill -0 "$pantalla_pid" 2>/dev/null || return 1
  [ -S "/tmp/.X11-unix/X$pantalla_numero" ] || return 1
  timeout 10 xdpyinfo -display ":$pantalla_numero" >/dev/null 2>&1 || return 1
  # Y sigue vivo después: la que contestó era la suya.
  kill -0 "$pantalla_pid" 2>/dev/null
}

pantalla_parar() {
  if [ -n "$pantalla_pid" ]; then
    kill "$pantalla_pid" 2>/dev/null || true
    wait "$pantalla_pid" 2>/dev/null || true
  fi
  pantalla_pid=""
  pantalla_numero=""
  return 0
}

# Un intento: arranca Xvfb y espera (hasta 60 s en una máquina cargada) a que
# diga su pantalla y conteste. Falla en cuanto el servidor muere.
pantalla_intentar() {
  local carpeta="$1" intento="$2"
  local numero="$carpeta/pantalla.$intento" registro="$carpeta/xvfb.$intento.log"
  : >"$numero"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numero" 2>"$registro" &
  pantalla_pid=$!
  for _ in $(seq 600); do
    [ -s "$numero" ] && break
    kill -0 "$pantalla_pid" 2>/dev/null || break
    sleep 0.1
  done
  pantalla_numero="$(head -n1 "$numero" 2>/dev/null)"
  [ -n "$pantalla_numero" ] || return 1
  for _ in $(seq 60); do
    pantalla_viva && return 0
    kill -0 "$pantalla_pid" 2>/dev/null || return 1
    sleep 1
  done
  return 1
}

pantalla_arrancar() {
  local carpeta="$1" intento
  command -v xdpyinfo >/dev/null || { echo "falta xdpyinfo (x11-utils)" >&2; return 1; }
  for intento in 1 2 3 4 5; do
    if pantalla_intentar "$carpeta" "$intento"; then
      export DISPLAY=":$pantalla_numero"
      export QT_QPA_PLATFORM=xcb
      unset WAYLAND_DISPLAY QT_SCALE_FACTOR
      return 0
    fi
    echo "Xvfb, intento $intento: la pantalla ':${pantalla_numero:-?}' no contesta; otro servidor" >&2
    sed 's/^/  xvfb: /' "$carpeta/xvfb.$intento.log" >&2
    pantalla_parar
  done
  echo "FALLO: ningún Xvfb llega a contestar" >&2
  return 1
}

pantalla_perdida() {
  grep -qiE 'could not connect to display|cannot open display|can.t open display' "$1" 2>/dev/null
}
