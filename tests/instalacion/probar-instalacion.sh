#!/usr/bin/env bash
# Instala en una carpeta aparte y hace el paquete .deb como dice el README:
# comprueba que está todo lo que necesita un escritorio, que la entrada del
# menú y el lanzador funcionan aunque games/ no esté en el PATH, que el
# paquete pide lo que usa, que lintian no tiene nada que objetar (ni errores
# ni avisos), que la entrada del menú y la ficha AppStream hablan castellano e
# inglés y que, instalado el paquete, «man zarpon-texto» sale en inglés sin
# más y en castellano a quien lo pide.
# Uso: probar-instalacion.sh CARPETA_DE_COMPILACION
set -euo pipefail
build="$(realpath "$1")"
obra="$(mktemp -d)"
trap 'rm -rf "$obra"' EXIT
# Los programas, con su HOME y sus carpetas XDG dentro de la obra.
source "$(dirname "$0")/../entorno.sh"
carpetas_propias "$obra"
export LC_ALL=C.UTF-8

cmake --install "$build" --prefix "$obra/usr" >/dev/null
id=es.elzarpon.zarpon
ficheros=(games/zarpon games/zarpon-texto games/zarpon-escritorio
          share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png
          share/icons/hicolor/scalable/apps/$id.svg
          share/man/man6/zarpon.6.gz share/man/man6/zarpon-texto.6.gz
          share/man/man6/zarpon-escritorio.6.gz
          share/man/es/man6/zarpon.6.gz share/man/es/man6/zarpon-texto.6.gz
          share/man/es/man6/zarpon-escritorio.6.gz
          share/doc/zarpon/copyright share/doc/zarpon/changelog.gz)
for f in "${ficheros[@]}"; do
  [ -e "$obra/usr/$f" ] || { echo "falta $f"; exit 1; }
done
# Los programas, sólo en games/.
[ ! -e "$obra/usr/bin" ] || { echo "sobra bin/: $(ls "$obra/usr/bin")"; exit 1; }
desktop-file-validate "$obra/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$obra/usr/share/metainfo/$id.metainfo.xml"

# La entrada del menú y la ficha, en castellano sin más (la lengua del juego
# para quien no pide otra) y en inglés con su clave o su xml:lang.
escritorio="$(cat "$obra/usr/share/applications/$id.desktop")"
ficha="$(cat "$obra/usr/share/metainfo/$id.metainfo.xml")"
declare -A textos=(
  # caso: fichero|línea tal cual (sin los blancos del principio)
  [nombre]="escritorio|Name=El Zarpón"
  [generico]="escritorio|GenericName=Aventura conversacional"
  [generico-en]="escritorio|GenericName[en]=Text adventure"
  [comentario]="escritorio|Comment=Investiga el atraco al banco con El Zarpón, un superhéroe de pega"
  [comentario-en]="escritorio|Comment[en]=Investigate the bank robbery with El Zarpón, a knock-off superhero"
  [claves]="escritorio|Keywords=aventura;conversacional;texto;superhéroe;"
  [claves-en]="escritorio|Keywords[en]=adventure;text;interactive fiction;superhero;"
  [resumen]="ficha|<summary>Aventura conversacional con un superhéroe de pega</summary>"
  [resumen-en]="ficha|<summary xml:lang=\"en\">A text adventure with a knock-off superhero</summary>"
  [autor-en]="ficha|<developer_name xml:lang=\"en\">The El Zarpón team</developer_name>"
  [parrafo-en]="ficha|<p xml:lang=\"en\">Twelve screens, a handful of objects and two endings. The buttons show what you are carrying, where you are and where you can go, and save and load the game.</p>"
)
for caso in "${!textos[@]}"; do
  fichero="${textos[$caso]%%|*}"
  linea="${textos[$caso]#*|}"
  if [ "$fichero" = escritorio ]; then contenido="$escritorio"; else contenido="$ficha"; fi
  sed 's/^ *//' <<<"$contenido" | grep -qxF -- "$linea" || { echo "$caso: falta «$linea»"; exit 1; }
done

# La entrada del menú lleva la ruta entera del lanzador instalado.
exec_linea="$(grep '^Exec=' "$obra/usr/share/applications/$id.desktop")"
[ "$exec_linea" = "Exec=$obra/usr/games/zarpon-escritorio" ] || { echo "entrada del menú: $exec_linea"; exit 1; }

# El lanzador abre la ventana de su lado en la carpeta de partidas del
# jugador, con un PATH sin games/ y le pasa sus opciones. En lugar de la
# ventana, un programa que apunta dónde y con qué arranca.
mv "$obra/usr/games/zarpon" "$obra/zarpon.de-verdad"
printf '#!/bin/sh\n{ pwd; echo "$@"; } > "%s/donde"\n' "$obra" > "$obra/usr/games/zarpon"
chmod +x "$obra/usr/games/zarpon"
mkdir -p "$obra/casa" "$obra/datos"
declare -A casos=(
  # caso: XDG_DATA_HOME|desde dónde|cómo se llama al lanzador|carpeta esperada
  [menu]="|$obra|$obra/usr/games/zarpon-escritorio|$obra/casa/.local/share/zarpon"
  [xdg]="$obra/datos|$obra|$obra/usr/games/zarpon-escritorio|$obra/datos/zarpon"
  [relativo]="|$obra/usr/games|./zarpon-escritorio|$obra/casa/.local/share/zarpon"
)
for caso in "${!casos[@]}"; do
  IFS='|' read -r xdg desde orden esperada <<<"${casos[$caso]}"
  rm -f "$obra/donde"
  (cd "$desde" && HOME="$obra/casa" XDG_DATA_HOME="$xdg" PATH=/usr/bin:/bin "$orden" -platform xcb)
  donde="$(cat "$obra/donde")"
  [ "$donde" = "$esperada"$'\n'"-platform xcb" ] || { echo "$caso: arrancó así: $donde"; exit 1; }
done
mv "$obra/zarpon.de-verdad" "$obra/usr/games/zarpon"

# El paquete, como en el README (cd build && cpack), en otra carpeta.
(cd "$obra" && cpack --config "$build/CPackConfig.cmake" -B "$obra/paquete" >/dev/null)
deb="$(ls "$obra"/paquete/*.deb)"
contenido="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in "${ficheros[@]}"; do
  grep -qxF "./usr/$f" <<<"$contenido" || { echo "el paquete no lleva $f"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "sección: $(dpkg-deb -f "$deb" Section)"; exit 1; }
depende="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 qt6-qpa-plugins fonts-liberation libreadline8 libc6; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depende" || { echo "el paquete no depende de $d: $depende"; exit 1; }
done
# readline, la del sistema: lintian no admite copias de bibliotecas dentro de un programa.
ldd_texto="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/games/zarpon-texto > "$obra/zarpon-texto" &&
             chmod +x "$obra/zarpon-texto" && ldd "$obra/zarpon-texto")"
grep -q 'libreadline\.so' <<<"$ldd_texto" || { echo "zarpon-texto sin readline compartida: $ldd_texto"; exit 1; }

# lintian: ni un error ni un aviso.
dictamen="$(lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1)" ||
  { echo "lintian:"; echo "$dictamen"; exit 1; }
if grep -E '^[EW]: ' <<<"$dictamen"; then exit 1; fi

# Instalado el paquete (aquí, desempaquetado en una carpeta), el manual se lee
# con man, en inglés sin más y en castellano a quien lo pide, y el juego en el
# terminal arranca.
dpkg -x "$deb" "$obra/raiz"
declare -A manuales=(
  # caso: variables|opciones de man|encabezado esperado|una línea que dice
  [sin-mas]="LC_ALL=C.UTF-8||NAME|:objetos What you're carrying"
  [opcion-es]="LC_ALL=C.UTF-8|-L es|NOMBRE|:objetos Lo que llevas encima"
  [language-es]="LANGUAGE=es LANG=C.UTF-8||NOMBRE|:objetos Lo que llevas encima"
)
for caso in "${!manuales[@]}"; do
  IFS='|' read -r variables opciones encabezado dice <<<"${manuales[$caso]}"
  # shellcheck disable=SC2086  # variables y opciones, palabra a palabra
  manual="$(env -u LC_ALL -u LANG -u LANGUAGE $variables MANPATH="$obra/raiz/usr/share/man" MANWIDTH=80 \
            man $opciones -P cat zarpon-texto 2>&1)"
  grep -q '^ZARPON-TEXTO(6)' <<<"$manual" || { echo "$caso: man zarpon-texto: $manual"; exit 1; }
  grep -qx "$encabezado" <<<"$manual" || { echo "$caso: man zarpon-texto sin $encabezado: $manual"; exit 1; }
  tr -s ' \n' '  ' <<<"$manual" | grep -qF -- "$dice" || { echo "$caso: man zarpon-texto no dice «$dice»"; exit 1; }
done
juego="$(cd "$obra" && printf ':objetos\n' | "$obra/raiz/usr/games/zarpon-texto")"
grep -qx '> - Llaves del coche' <<<"$juego" || { echo "zarpon-texto del paquete: $juego"; exit 1; }

echo "instalación y paquete correctos: $(basename "$deb") ($(stat -c %s "$deb") bytes)"
