#!/bin/sh
# Vuelve a pintar todas las imágenes del juego en src/ventanas/imagenes/ (y lo
# que las pruebas de contraste necesitan en tests/ventanas/contraste/).
# Compila el pintor en una carpeta temporal (con la biblioteca del juego y sus
# catálogos, de donde saca los textos de la ayuda y de la portada en cada
# lengua) y lo ejecuta sin pantalla. El pintor no
# usa nada al azar que no tenga semilla fija: repetirlo da los mismos ficheros.
set -eu

raiz=$(cd "$(dirname "$0")/.." && pwd)
destino="$raiz/src/ventanas/imagenes"
# Lo que hay detrás de los textos, para las pruebas de contraste.
pruebas="$raiz/tests/ventanas/contraste"
obra=$(mktemp -d "${TMPDIR:-/tmp}/pintor.XXXXXX")
trap 'rm -rf "$obra"' EXIT INT TERM

# Un proyecto mínimo: la biblioteca del juego, sus catálogos y el pintor, sin
# ventanas, pruebas ni medidas. Los catálogos se buscan en po/ y cmake/ de la
# raíz del proyecto, que aquí es la carpeta temporal: se enlazan.
ln -s "$raiz/po" "$obra/po"
ln -s "$raiz/cmake" "$obra/cmake"
cat > "$obra/CMakeLists.txt" <<FIN
cmake_minimum_required(VERSION 3.25)
project(PintarImagenes LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(ZARPON_VENTANAS OFF)
add_subdirectory("$raiz/src" juego)
add_subdirectory("$raiz/herramientas/pintor" pintor)
FIN

# Si algo falla al compilar, se enseña todo lo que dijo el compilador.
compilar() {
    if ! "$@" >"$obra/registro" 2>&1; then
        cat "$obra/registro" >&2
        exit 1
    fi
}
compilar cmake -S "$obra" -B "$obra/build" -DCMAKE_BUILD_TYPE=Release
compilar cmake --build "$obra/build" --target pintar-imagenes --parallel

mkdir -p "$destino" "$pruebas"
QT_QPA_PLATFORM=offscreen "$obra/build/pintor/pintar-imagenes" "$destino" "$pruebas"
