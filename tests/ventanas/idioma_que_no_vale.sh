#!/usr/bin/env bash
# zarpon con un --idioma que no vale: dice por qué en la lengua del entorno
# y acaba con 2, sin abrir ninguna ventana (ni buscar pantalla: aquí no hay
# ninguna). Las demás opciones no se miran, como siempre.
#
# Uso: idioma_que_no_vale.sh RUTA_DE_ZARPON
set -uo pipefail

zarpon="$1"
source "$(dirname "$0")/../entorno.sh"
carpeta="$(mktemp -d)"
trap 'rm -rf "$carpeta"' EXIT
carpetas_propias "$carpeta"
cd "$carpeta"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES LANG

fallos=0
# caso ENTORNO OPCIONES... : lo que tiene que decir va en la variable «dice».
caso() {
  local nombre="$1" entorno="$2"
  shift 2
  local estado=0
  env $entorno "$zarpon" "$@" >"$carpeta/salida" 2>"$carpeta/errores" </dev/null || estado=$?
  if [ "$estado" -ne 2 ]; then
    echo "FALLO ($nombre): acabó con $estado, no con 2" >&2
    sed 's/^/  zarpon: /' "$carpeta/errores" >&2
    fallos=$((fallos + 1))
  elif [ "$(cat "$carpeta/errores")" != "$dice" ]; then
    echo "FALLO ($nombre): dice «$(cat "$carpeta/errores")», no «$dice»" >&2
    fallos=$((fallos + 1))
  elif [ -s "$carpeta/salida" ]; then
    echo "FALLO ($nombre): escribe en la salida: $(cat "$carpeta/salida")" >&2
    fallos=$((fallos + 1))
  else
    echo "bien: $nombre"
  fi
}

dice='zarpon: --idioma: no hay idioma «fr»; los del juego son es (castellano) y en (inglés)'
caso castellano_sin_entorno "" --idioma fr
caso castellano_con_lang_es "LANG=es_ES.UTF-8" --loquesea --idioma=fr
dice='zarpon: --idioma: there is no language “fr”; the game speaks es (Spanish) and en (English)'
caso ingles_con_language_en "LANGUAGE=en" --idioma fr
caso ingles_con_lang_en_gb "LANG=en_GB.UTF-8" -style fusion --idioma=fr
dice='zarpon: --idioma: no hay idioma «»; los del juego son es (castellano) y en (inglés)'
caso sin_valor "" --idioma
[ "$fallos" -eq 0 ]
