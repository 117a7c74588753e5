#!/usr/bin/env bash
# Instala en una carpeta aparte y hace el paquete .deb: comprueba que está todo
# lo que necesita un escritorio y que el paquete pide lo que usa.
# Uso: probar-instalacion.sh CARPETA_DE_COMPILACION
set -euo pipefail
build="$1"
obra="$(mktemp -d)"
trap 'rm -rf "$obra"' EXIT

cmake --install "$build" --prefix "$obra/usr" >/dev/null
id=es.elzarpon.zarpon
for f in bin/zarpon bin/zarpon-texto bin/zarpon-escritorio \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$obra/usr/$f" ] || { echo "falta $f"; exit 1; }
done
desktop-file-validate "$obra/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$obra/usr/share/metainfo/$id.metainfo.xml"

# La entrada del menú arranca el juego en la carpeta de partidas del jugador.
mkdir -p "$obra/casa" "$obra/falso"
printf '#!/bin/sh\npwd > "%s/donde"\n' "$obra" > "$obra/falso/zarpon"
chmod +x "$obra/falso/zarpon"
HOME="$obra/casa" XDG_DATA_HOME= PATH="$obra/falso:$PATH" "$obra/usr/bin/zarpon-escritorio"
[ "$(cat "$obra/donde")" = "$obra/casa/.local/share/zarpon" ] || { echo "carpeta: $(cat "$obra/donde")"; exit 1; }

(cd "$obra" && cpack --config "$build/CPackConfig.cmake" -B "$obra/paquete" >/dev/null)
deb="$(ls "$obra"/paquete/*.deb)"
contenido="$(dpkg-deb -c "$deb")"
grep -q './usr/bin/zarpon$' <<<"$contenido" || { echo "el paquete no lleva zarpon"; exit 1; }
depende="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 fonts-liberation libc6; do
  grep -q "$d" <<<"$depende" || { echo "el paquete no depende de $d: $depende"; exit 1; }
done
echo "instalación y paquete correctos: $(basename "$deb")"
