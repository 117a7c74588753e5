#!/usr/bin/env bash
# Prepara todo lo necesario y pasa todas las pruebas, sin pantalla. Las del
# navegador (compilar la página y jugarla en Chromium) van a la par que las
# demás: pasan buena parte del rato esperando a Chromium. Lo que escriben se
# enseña al acabar, y después lo que ha tardado cada fase.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=offscreen
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Deja en $cpu los segundos de procesador (usuario y sistema) que llevan
# gastados los procesos que esta shell ya ha esperado. Sin subshell: una
# subshell sólo vería los suyos.
cpu_gastada() {
  local f="$tmp/cpu.$BASHPID"
  times >"$f"
  cpu=$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, t, "m"); s += t[1] * 60 + t[2] } printf "%d", s }' "$f")
}

# fase NOMBRE ORDEN...: corre la orden y apunta en $tmp/fases lo que ha
# tardado, el procesador que ha gastado (en una máquina cargada, lo que
# tarda engaña; esto no tanto) y si ha fallado.
fase() {
  local nombre="$1" inicio=$SECONDS antes estado=0
  shift
  cpu_gastada
  antes=$cpu
  "$@" || estado=$?
  cpu_gastada
  printf '  %-32s %5d s %6d s de procesador%s\n' "$nombre" $((SECONDS - inicio)) $((cpu - antes)) \
    "$( ((estado == 0)) || echo '   FALLA')" >>"$tmp/fases"
  return "$estado"
}

inicio=$SECONDS
fallo=0
fase "compilar" "$raiz/scripts/preparar.sh" "$raiz/build"

# El juego en el navegador: el motor en WebAssembly y la página en Chromium.
# De sus pruebas, como mucho tres abren un Chromium a la vez (cada una tiene
# su cerrojo en web/pruebas); la cuarta plaza es para las cortas, con Node.
echo "Las pruebas del navegador van a la par; lo que escriben sale al acabar."
(
  fase "navegador: compilar" "$raiz/scripts/preparar-web.sh" "$raiz/build-web" &&
    fase "navegador: pruebas" ctest --test-dir "$raiz/build-web" --output-on-failure -j4
) >"$tmp/navegador.log" 2>&1 &
navegador=$!

fase "pruebas" ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)" || fallo=1
# Y otra vez la parte sin ventanas con AddressSanitizer y UndefinedBehaviorSanitizer.
fase "sanitizado: compilar y probar" "$raiz/scripts/probar-sanitizado.sh" "$raiz/build-san" || fallo=1

wait "$navegador" || fallo=1
echo
echo "--- Las pruebas del navegador ---"
cat "$tmp/navegador.log"
echo
echo "Lo que ha tardado cada fase:"
cat "$tmp/fases"
cpu_gastada
printf '  %-32s %5d s %6d s de procesador\n' "en total" $((SECONDS - inicio)) "$cpu"
exit "$fallo"
