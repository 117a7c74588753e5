#!/usr/bin/env bash
# Compila la parte sin ventanas (motor, mundo, partida guardada, terminal,
# pruebas y corpus de fuzzing) con AddressSanitizer y UndefinedBehaviorSanitizer
# en una carpeta aparte y pasa todas sus pruebas. Cualquier error de memoria,
# comportamiento indefinido o fuga de memoria hace fallar la prueba en la que
# ocurre.
#
# Uso: scripts/probar-sanitizado.sh [carpeta de compilación]   (build-san/ por omisión)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build-san}"

# Lo mismo que instala preparar.sh, por si se llama a este solo en una
# máquina recién instalada. g++ ya trae libasan y libubsan.
"$raiz/scripts/instalar-paquetes.sh"

sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=all"
# -O1 para que no tarde una eternidad; _GLIBCXX_ASSERTIONS comprueba además
# los índices de los contenedores de la biblioteca estándar.
banderas="-O1 -g -fno-omit-frame-pointer $sanitizadores -D_GLIBCXX_ASSERTIONS"

cmake -S "$raiz" -B "$build" \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$banderas" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizadores" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitizadores" \
  -DZARPON_VENTANAS=OFF -DZARPON_BANCO=OFF -DZARPON_PRUEBAS=ON \
  -DZARPON_TEXTO_CXX_DENTRO=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_invalid_pointer_pairs=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="report_objects=1"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
