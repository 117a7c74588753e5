#!/usr/bin/env bash
# Lo que hace un programa de Qt hasta su primer volcado a la pantalla, contado
# en instrucciones con callgrind (no en milisegundos: no depende de la carga de
# la máquina). Sirve para ver adónde van los milisegundos de más de zarpon
# frente a suelo-qt, que bench/arranque.sh sólo da como razón.
#
#   bench/sondas/primer-volcado.sh CARPETA -- ORDEN [ARG...]
#
# Arranca un servidor X virtual propio y ORDEN bajo callgrind, en una carpeta
# vacía con su carpeta de estado nueva (sin sesión que retomar), y vuelca lo
# contado al acabar el primer QBackingStore::flush: CARPETA/callgrind.out.PID.1
# (los siguientes volcados, .2, .3..., son de dibujos posteriores). Luego para
# el programa y escribe lo más caro, contando lo que cuelga de cada función
# (hilos incluidos). Para mirar más: callgrind_annotate --tree=calling.
set -u
[ $# -ge 3 ] && [ "$2" = "--" ] || { sed -n '6p' "$0" | sed 's/^# *//' >&2; exit 2; }
salida=$(mkdir -p "$1" && cd "$1" && pwd)
shift 2
# El programa se arranca desde otra carpeta: una ruta relativa, desde aquí.
programa=$1
shift
[[ $programa == */* && $programa != /* ]] && programa=$PWD/$programa
set -- "$programa" "$@"
for orden in Xvfb xdpyinfo valgrind callgrind_annotate; do
  command -v "$orden" >/dev/null || { echo "primer-volcado.sh: falta $orden" >&2; exit 2; }
done
source "$(dirname "$0")/xvfb.sh"
abrir_xvfb "$salida" primer-volcado.sh
rm -rf "$salida/carpeta" && mkdir -p "$salida/carpeta/estado"
rm -f "$salida"/callgrind.out.*
# Bajo callgrind el programa tarda unas cuarenta veces más: en 30 s ha
# dibujado de sobra; entonces se le para (el volcado ya está escrito).
(cd "$salida/carpeta" && XDG_STATE_HOME="$salida/carpeta/estado" timeout -s INT 30 \
  valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
  --callgrind-out-file="$salida/callgrind.out.%p" "$@" >"$salida/valgrind.txt" 2>&1)
primero=$(ls "$salida"/callgrind.out.*.1 2>/dev/null | head -1)
[ -n "$primero" ] || { echo "primer-volcado.sh: no llegó a volcar nada (mira $salida/valgrind.txt)" >&2; exit 1; }
echo "# $primero"
callgrind_annotate --inclusive=yes "$primero" 2>/dev/null | sed -n '/PROGRAM TOTALS/p; /file:function/,$p' | head -45
