# Un servidor X propio para los bancos de la ventana, que lo leen con
# «source»: la primera pantalla libre desde :77, 1280 × 1024 a 96 ppp, sin
# gestor de ventanas. Se arranca y se mata por su PID.
#
#   abrir_xvfb CARPETA QUIEN
#
# Deja lo que dice Xvfb en CARPETA/xvfb.txt, DISPLAY puesto y Qt en la
# pantalla de verdad, sin las escalas de quien llame (probar.sh pone
# offscreen). Al salir el guion, mata el servidor y borra CARPETA/carpeta
# (la de los programas medidos). Si no arranca, lo dice en nombre de QUIEN y
# sale con 2.
abrir_xvfb() {
  xvfb_carpeta=$1
  local quien=$2 pantalla=77 listo=
  while [ -e /tmp/.X$pantalla-lock ] || [ -e /tmp/.X11-unix/X$pantalla ]; do pantalla=$((pantalla + 1)); done
  Xvfb :$pantalla -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$xvfb_carpeta/xvfb.txt" 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$xvfb_carpeta/carpeta"' EXIT
  export DISPLAY=:$pantalla
  for _ in $(seq 200); do
    xdpyinfo >/dev/null 2>&1 && { listo=1; break; }
    kill -0 $xvfb 2>/dev/null || break
    sleep 0.025
  done
  [ -n "$listo" ] || { echo "$quien: Xvfb :$pantalla no arranca (mira $xvfb_carpeta/xvfb.txt)" >&2; exit 2; }
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
}
