#!/usr/bin/env bash
# Pone a buscar los fuzzers con libFuzzer (clang, AddressSanitizer y
# UndefinedBehaviorSanitizer), cada uno el tiempo dado, de dos en dos.
#
# Uso: fuzz/buscar.sh [carpeta de compilación] [segundos por objetivo] [objetivos…]
#   p. ej. fuzz/buscar.sh /tmp/build-fuzz 600 coincide partida juego terminal sesion idioma
#
# Necesita clang y libclang-rt-14-dev (o la versión de clang que haya). El
# corpus del repositorio (fuzz/corpus/<objetivo>) sólo se lee: lo que se
# encuentra va a <carpeta>/corpus/<objetivo>, los fallos a
# <carpeta>/fallos/<objetivo>/ y el informe de cada uno a <carpeta>/<objetivo>.log.
# Un fallo se reproduce con la compilación de siempre:
#   build/fuzz/fuzz_<objetivo> <carpeta>/fallos/<objetivo>/crash-…
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-/tmp/build-fuzz}"
segundos="${2:-600}"
shift $(($# < 2 ? $# : 2))
objetivos=("$@")
((${#objetivos[@]})) || objetivos=(coincide partida juego terminal sesion idioma)

clangxx="$(command -v clang++ || command -v clang++-14 || true)"
if [ -z "$clangxx" ]; then
  echo "hace falta clang++ (y libclang-rt-14-dev)" >&2
  exit 1
fi

banderas="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S "$raiz" -B "$build" -G "$(command -v ninja >/dev/null && echo Ninja || echo 'Unix Makefiles')" \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="$clangxx" \
  -DCMAKE_CXX_FLAGS="$banderas" \
  -DZARPON_LIBFUZZER=ON -DZARPON_TEXTO_CXX_DENTRO=OFF \
  -DZARPON_VENTANAS=OFF -DZARPON_BANCO=OFF -DZARPON_PRUEBAS=ON >/dev/null
cmake --build "$build" --target fuzz_diccionario "${objetivos[@]/#/fuzz_}"

"$build/fuzz/fuzz_diccionario" >"$build/juego.dict"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

buscar() {
  local objetivo="$1"
  mkdir -p "$build/corpus/$objetivo" "$build/fallos/$objetivo"
  "$build/fuzz/fuzz_$objetivo" \
    -dict="$build/juego.dict" \
    -max_total_time="$segundos" \
    -print_final_stats=1 \
    -artifact_prefix="$build/fallos/$objetivo/" \
    "$build/corpus/$objetivo" "$raiz/fuzz/corpus/$objetivo" \
    >"$build/$objetivo.log" 2>&1 || echo "fuzz_$objetivo ha encontrado algo: $build/$objetivo.log" >&2
}

# De dos en dos, que no hay más núcleos.
pendientes=("${objetivos[@]}")
while ((${#pendientes[@]})); do
  buscar "${pendientes[0]}" &
  if ((${#pendientes[@]} > 1)); then buscar "${pendientes[1]}" & fi
  wait
  pendientes=("${pendientes[@]:2}")
done

for objetivo in "${objetivos[@]}"; do
  echo "== $objetivo"
  grep -E '^#[0-9]+.*(DONE|pulse)|stat::number_of_executed_units|cov:' "$build/$objetivo.log" | tail -n 3
  ls "$build/fallos/$objetivo"
done
