#!/bin/sh
# La plantilla de los catálogos del repositorio (po/zarpon.pot) es la que
# sale del juego: se escribe otra en una carpeta propia y se comparan. Si
# no son iguales, se dice en qué, y se rehace con
#   cmake --build build --target plantilla
#
# Uso: plantilla_al_dia.sh ZARPON-PLANTILLA RAIZ
set -eu
programa="$1"
raiz="$2"
carpeta=$(mktemp -d "${TMPDIR:-/tmp}/zarpon-plantilla.XXXXXX")
trap 'rm -rf "$carpeta"' EXIT
. "$raiz/tests/entorno.sh"
carpetas_propias "$carpeta"
cd "$carpeta"
"$programa" "$raiz" "$carpeta/zarpon.pot"
if ! diff -u "$raiz/po/zarpon.pot" "$carpeta/zarpon.pot"; then
  echo "po/zarpon.pot no es la que sale del juego: cmake --build build --target plantilla" >&2
  exit 1
fi
