#!/usr/bin/env bash
# Instala con apt-get (por sudo si no eres root) los paquetes de
# paquetes-debian.txt que falten.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

mapfile -t paquetes < <(grep -v -E '^\s*(#|$)' "$raiz/scripts/paquetes-debian.txt")
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if ((${#faltan[@]})); then
  echo "Instalando: ${faltan[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
