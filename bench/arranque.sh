#!/usr/bin/env bash
# El arranque de las dos caras del juego junto a su suelo, en una sola tanda:
#
#   zarpon        hasta su primer dibujo en pantalla, en castellano (--idioma
#                 es) y en inglés (--idioma en), junto a suelo-qt --pixmaps
#                 (Qt solo: los mismos controles y dibujos de nuestros tamaños
#                 hechos en memoria, sin descodificar nada)
#   zarpon-texto  hasta que pide la primera orden en un terminal, en castellano
#                 (--idioma es) y en inglés (--idioma en), junto a dos suelos
#                 con una historia de una sala: dfrotz (sin curses) y frotz
#                 (con curses, como juega quien abre un terminal; como root
#                 corre como nobody, porque como root no quiere correr)
#
# Las siete cosas se arrancan por rondas intercaladas (A B C D, D C B A, ...)
# en un servidor X virtual propio, así que el ruido de la máquina les toca a
# todas por igual. Las cifras sólo valen como razones dentro de la misma tanda:
# se dan la razón de las medianas y la mediana de las razones de cada ronda.
# También la carga de la máquina al empezar y al acabar, y cuánto esperaron
# los programas a que hubiera una CPU libre.
#
# No es una prueba: no falla por lento. Sale con 0 si pudo medirlo todo.
# Adónde va lo que la ventana tarda de más, en instrucciones y hasta su primer
# dibujo: bench/sondas/primer-volcado.sh (con zarpon y con suelo-qt).
#
# Uso: bench/arranque.sh [-r RONDAS] [-n] [CARPETA_DE_COMPILACIÓN]
#   -r RONDAS  rondas que cuentan (12 si no se dice); antes va una de calentamiento
#   -n         no compilar: usar lo que ya haya en la carpeta (build/ si no se dice)
# Con ZARPON_ANTES=otro/zarpon y ZARPON_TEXTO_ANTES=otro/zarpon-texto entran
# también en las rondas otros dos programas (los de antes de un cambio), para
# tener el antes y el después en la misma tanda.
# Las líneas de cada arranque quedan en CARPETA/bench/arranque/tanda.txt.
set -u
raiz=$(cd "$(dirname "$0")/.." && pwd)
rondas=12
compilar=1
while getopts r:n o; do
  case $o in
    r) rondas=$OPTARG ;;
    n) compilar= ;;
    *) sed -n '25,31p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
build=${1:-$raiz/build}
[ -d "$build" ] || { echo "arranque.sh: no existe $build (scripts/preparar.sh lo hace)" >&2; exit 2; }
build=$(cd "$build" && pwd)
obra=$build/bench/arranque
mkdir -p "$obra"
export PATH="$PATH:/usr/games"

for orden in Xvfb xdpyinfo cc inform6 dfrotz frotz; do
  command -v "$orden" >/dev/null || { echo "arranque.sh: falta $orden (scripts/instalar-paquetes.sh)" >&2; exit 2; }
done

if [ -n "$compilar" ]; then
  cmake --build "$build" -j2 --target zarpon zarpon-texto suelo-qt >"$obra/compilar.txt" 2>&1 ||
    { cat "$obra/compilar.txt" >&2; exit 2; }
fi
zarpon=$build/src/ventanas/zarpon
texto=$build/src/zarpon-texto
suelo=$build/bench/suelo-qt
antes=${ZARPON_ANTES-}
texto_antes=${ZARPON_TEXTO_ANTES-}
for p in "$zarpon" "$texto" "$suelo" $antes $texto_antes; do
  [ -x "$p" ] || { echo "arranque.sh: falta $p" >&2; exit 2; }
done

# Las sondas y la historia de dfrotz, sólo si han cambiado.
sondas=$raiz/bench/sondas
if [ ! -x "$obra/ventana" ] || [ "$sondas/ventana.c" -nt "$obra/ventana" ] || [ "$sondas/comun.h" -nt "$obra/ventana" ]; then
  cc -O2 -o "$obra/ventana" "$sondas/ventana.c" -lX11 -lXdamage -lXfixes || exit 2
fi
if [ ! -x "$obra/indicador" ] || [ "$sondas/indicador.c" -nt "$obra/indicador" ] || [ "$sondas/comun.h" -nt "$obra/indicador" ]; then
  cc -O2 -o "$obra/indicador" "$sondas/indicador.c" -lutil || exit 2
fi
if [ ! -s "$obra/diminuta.z5" ] || [ "$raiz/bench/diminuta.inf" -nt "$obra/diminuta.z5" ]; then
  inform6 -v5 +include_path=/usr/share/inform6/library "$raiz/bench/diminuta.inf" "$obra/diminuta.z5" \
    >"$obra/inform6.txt" 2>&1 || { cat "$obra/inform6.txt" >&2; exit 2; }
fi

# Un servidor X propio, con Qt en él.
source "$raiz/bench/sondas/xvfb.sh"
abrir_xvfb "$obra" arranque.sh

# El frotz de curses no corre como root: entonces corre como nobody, que
# tiene que poder leer la historia y entrar en la carpeta.
como_frotz=
if [ "$(id -u)" = 0 ]; then
  como_frotz="-u nobody"
  chmod o+rx "$obra" && chmod o+r "$obra/diminuta.z5" || exit 2
fi

# sujeto|sonda (con sus opciones)|orden
sujetos=(
  "suelo-qt|ventana|$suelo --pixmaps"
  "zarpon|ventana|$zarpon --idioma es"
  "zarpon-en|ventana|$zarpon --idioma en"
  "dfrotz|indicador|dfrotz $obra/diminuta.z5"
  "frotz|indicador $como_frotz|frotz $obra/diminuta.z5"
  "zarpon-texto-es|indicador|$texto --idioma es"
  "zarpon-texto-en|indicador|$texto --idioma en"
)
[ -n "$antes" ] && sujetos+=("zarpon-antes|ventana|$antes")
[ -n "$texto_antes" ] && sujetos+=("zarpon-texto-antes|indicador|$texto_antes")
tanda=$obra/tanda.txt
: >"$tanda"
carga_antes=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq 0 "$rondas"); do # la ronda 0 calienta y no cuenta
  orden=("${sujetos[@]}")
  if ((r % 2)); then # una ronda al derecho y otra al revés
    orden=()
    for ((k = ${#sujetos[@]} - 1; k >= 0; k--)); do orden+=("${sujetos[k]}"); done
  fi
  for s in "${orden[@]}"; do
    IFS='|' read -r sujeto sonda programa <<<"$s"
    # Cada arranque en una carpeta vacía: sin partida guardada de nadie, ni
    # sesión a medias (la sesión va en la carpeta de estado, que también es
    # nueva: si no, desde la segunda ronda se retomaría la de la primera).
    rm -rf "$obra/carpeta" && mkdir -p "$obra/carpeta/estado"
    # shellcheck disable=SC2086  # la sonda y la orden se parten en palabras a propósito
    linea=$(cd "$obra/carpeta" && XDG_STATE_HOME="$obra/carpeta/estado" timeout 60 "$obra/"$sonda -t 20 -- $programa </dev/null 2>/dev/null | tail -1)
    ((r == 0)) || echo "ronda=$r sujeto=$sujeto ${linea:-error=sin-salida}" >>"$tanda"
  done
done
carga_despues=$(cut -d' ' -f1-3 /proc/loadavg)

echo "# $(date -u +%FT%TZ) · $(nproc) núcleos · $rondas rondas · carga al empezar $carga_antes, al acabar $carga_despues"
awk '
function mediana(a, n,   i, j, t) {
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
# mediana(mín–máx) de una clave de un sujeto; el mismo número suelto en med[]
function resumen(s, k, escala,   n, i, a) {
  n = 0
  for (i = 1; i <= nr; i++) if ((s, rondas[i], k) in v) a[++n] = v[s, rondas[i], k] / escala
  if (n == 0) return "NA"
  med[s, k] = mediana(a, n)
  return sprintf("%.1f (%.1f-%.1f)", med[s, k], a[1], a[n])
}
function razon(s, t, k,   n, i, a, r) {
  n = 0
  for (i = 1; i <= nr; i++) {
    r = rondas[i]
    if ((s, r, k) in v && (t, r, k) in v && v[t, r, k] > 0) a[++n] = v[s, r, k] / v[t, r, k]
  }
  if (n == 0 || !((s, k) in med) || !((t, k) in med)) return "NA"
  return sprintf("%.2f × (mediana de las razones por ronda %.2f ×)", med[s, k] / med[t, k], mediana(a, n))
}
{
  r = ""; s = ""
  for (f = 1; f <= NF; f++) {
    split($f, kv, "=")
    if (kv[1] == "ronda") { r = kv[2]; if (!(r in vista)) { vista[r] = 1; rondas[++nr] = r } }
    else if (kv[1] == "sujeto") { s = kv[2]; sujetos[s] = 1 }
    else if (kv[1] == "error") errores[s]++
    else if (kv[2] ~ /^[0-9.]+$/) v[s, r, kv[1]] = kv[2]
  }
}
END {
  printf "%-24s %-22s %-22s %-20s %-18s %s\n", "sujeto", "primer dibujo ms", "ventana puesta ms", "CPU ms", "esperando CPU ms", "pico MiB"
  n = split("suelo-qt zarpon zarpon-en zarpon-antes", ventanas, " ")
  for (i = 1; i <= n; i++) {
    s = ventanas[i]
    if (s == "zarpon-antes" && !(s in sujetos)) continue
    printf "%-24s %-22s %-22s %-20s %-18s %s\n", s (s == "suelo-qt" ? " --pixmaps" : ""), resumen(s, "paint_ms", 1), \
      resumen(s, "startup_ms", 1), resumen(s, "cpu_ms", 1), resumen(s, "espera_ms", 1), resumen(s, "paint_rss_kb", 1024)
  }
  printf "%-24s %-22s %-22s %-20s %-18s %s\n", "", "primera orden ms", "", "", "", ""
  n = split("dfrotz frotz zarpon-texto-es zarpon-texto-en zarpon-texto-antes", terminales, " ")
  for (i = 1; i <= n; i++) {
    s = terminales[i]
    if (s == "zarpon-texto-antes" && !(s in sujetos)) continue
    printf "%-24s %-22s %-22s %-20s %-18s %s\n", s, resumen(s, "startup_ms", 1), "", resumen(s, "cpu_ms", 1), \
      resumen(s, "espera_ms", 1), resumen(s, "rss_kb", 1024)
  }
  print ""
  printf "ventana   zarpon / suelo-qt:      primer dibujo %s; pico %.1f MiB\n", \
    razon("zarpon", "suelo-qt", "paint_ms"), med["zarpon", "paint_rss_kb"]
  printf "                                  CPU hasta el dibujo %s\n", razon("zarpon", "suelo-qt", "cpu_ms")
  printf "          zarpon-en / suelo-qt:   primer dibujo %s; pico %.1f MiB\n", \
    razon("zarpon-en", "suelo-qt", "paint_ms"), med["zarpon-en", "paint_rss_kb"]
  printf "                                  CPU hasta el dibujo %s\n", razon("zarpon-en", "suelo-qt", "cpu_ms")
  if ("zarpon-antes" in sujetos) {
    printf "          antes / suelo-qt:       primer dibujo %s; pico %.1f MiB\n", \
      razon("zarpon-antes", "suelo-qt", "paint_ms"), med["zarpon-antes", "paint_rss_kb"]
    printf "                                  CPU hasta el dibujo %s\n", razon("zarpon-antes", "suelo-qt", "cpu_ms")
  }
  n = split("es en", lenguas, " ")
  for (i = 1; i <= n; i++) {
    s = "zarpon-texto-" lenguas[i]
    printf "%-10s%s / frotz:   primera orden %s; pico %.1f MiB\n", (i == 1 ? "terminal" : ""), s, \
      razon(s, "frotz", "startup_ms"), med[s, "rss_kb"]
    printf "          %s / frotz:   CPU hasta la orden %s\n", s, razon(s, "frotz", "cpu_ms")
    printf "          %s / dfrotz:  primera orden %s\n", s, razon(s, "dfrotz", "startup_ms")
  }
  printf "          frotz / dfrotz:            primera orden %s\n", razon("frotz", "dfrotz", "startup_ms")
  if ("zarpon-texto-antes" in sujetos) {
    printf "          antes / frotz:             primera orden %s; pico %.1f MiB\n", \
      razon("zarpon-texto-antes", "frotz", "startup_ms"), med["zarpon-texto-antes", "rss_kb"]
    printf "          antes / dfrotz:            primera orden %s\n", razon("zarpon-texto-antes", "dfrotz", "startup_ms")
  }
  for (s in errores) { printf "¡%s falló en %d rondas! (mira tanda.txt)\n", s, errores[s]; fallos = 1 }
  exit fallos
}' "$tanda"
