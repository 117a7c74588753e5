#!/usr/bin/env bash
# Las páginas de manual: cada una se compone sin un solo aviso de groff ni de
# man, cuenta lo que tiene que contar, y los mensajes de la partida guardada
# que cita son los que escribe de verdad el juego.
# Uso: probar-manual.sh CARPETA_DE_LAS_PAGINAS ZARPON_TEXTO
set -euo pipefail
paginas="$1"
texto="$(realpath "$2")"
obra="$(mktemp -d)"
trap 'rm -rf "$obra"' EXIT
# Los programas, con su HOME y sus carpetas XDG dentro de la obra.
source "$(dirname "$0")/../entorno.sh"
carpetas_propias "$obra"
export LC_ALL=C.UTF-8 MANWIDTH=80
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

# El texto compuesto, en una sola línea y con un solo blanco entre palabras:
# así se busca una frase sin que importe dónde partió la línea groff. Cada
# página se compone una vez, y se busca todo en lo compuesto.
declare -A compuesta=()

for pagina in zarpon zarpon-texto zarpon-escritorio; do
  f="$paginas/$pagina.6"
  [ -f "$f" ] || { falla "no está $f"; continue; }
  avisos="$(groff -k -man -Tutf8 -ww -z "$f" 2>&1)"
  [ -z "$avisos" ] || falla "groff avisa en $pagina.6: $avisos"
  avisos="$(man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null)"
  [ -z "$avisos" ] || falla "man avisa en $pagina.6: $avisos"
  compuesta[$pagina]="$(man -l "$f" 2>/dev/null | tr -s ' \n' '  ')"
done

# Lo que tiene que decir cada página, tal cual se lee compuesta.
declare -A debe=(
  [titulo-zarpon]="zarpon|ZARPON(6)"
  [titulo-texto]="zarpon-texto|ZARPON-TEXTO(6)"
  [titulo-escritorio]="zarpon-escritorio|ZARPON-ESCRITORIO(6)"
  [infinitivo-zarpon]="zarpon|verbo en infinitivo"
  [infinitivo-texto]="zarpon-texto|verbo en infinitivo"
  [boton-objetos]="zarpon|OBJETOS Lo que llevas encima."
  [boton-descripcion]="zarpon|DESCRIPCIÓN La pantalla en la que estás"
  [boton-salidas]="zarpon|SALIDAS Por dónde puedes ir"
  [boton-cargar]="zarpon|Cargar Partida Vuelve a la partida guardada en partida.dat"
  [boton-guardar]="zarpon|Guardar Partida Guarda la partida en partida.dat"
  [boton-ayuda]="zarpon|Ayuda Enseña las instrucciones"
  [boton-fin]="zarpon|Fin del juego Acaba el juego en el acto"
  [linea-objetos]="zarpon-texto|:objetos Lo que llevas encima"
  [linea-descripcion]="zarpon-texto|:descripcion La pantalla en la que estás"
  [linea-salidas]="zarpon-texto|:salidas Por dónde puedes ir"
  [linea-guardar]="zarpon-texto|:guardar Guarda la partida en partida.dat"
  [linea-cargar]="zarpon-texto|:cargar Vuelve a la partida guardada"
  [linea-ayuda]="zarpon-texto|:ayuda Las instrucciones del juego"
  [linea-fin]="zarpon-texto|:fin Acaba el juego en el acto"
  [carpeta-menu]="zarpon-escritorio|~/.local/share/zarpon/partida.dat"
  [carpeta-xdg]="zarpon-escritorio|\$XDG_DATA_HOME/zarpon"
  [carpeta-ventana]="zarpon|la carpeta desde la que se arranca el juego"
  [carpeta-texto]="zarpon-texto|la carpeta desde la que se arranca el juego"
  [salida-zarpon]="zarpon|ESTADO DE SALIDA 0 El juego acabó"
  [salida-texto]="zarpon-texto|ESTADO DE SALIDA zarpon-texto sale con 2 si no entiende sus opciones"
  [continuar-texto]="zarpon-texto|--continuar Sigue la partida de la ventana"
  [deshacer-texto]="zarpon-texto|:deshacer Vuelve a como estaba todo"
  [atajos-ventana]="zarpon|Control+Z Deshacer: vuelve a como estaba todo"
  [salida-escritorio]="zarpon-escritorio|ESTADO DE SALIDA 1 No se pudo crear la carpeta"
)
for caso in "${!debe[@]}"; do
  pagina="${debe[$caso]%%|*}"
  frase="${debe[$caso]#*|}"
  grep -qF -- "$frase" <<<"${compuesta[$pagina]-}" ||
    falla "$caso: $pagina.6 no dice «$frase»"
done

# Los mensajes de la partida que no se puede guardar o cargar: los dicen las
# dos páginas del juego y los escribe el juego. Un partida.dat que es una
# carpeta con algo dentro no se deja ni sustituir ni leer.
no_guarda="No se ha podido guardar la partida: si había otra guardada, sigue intacta."
no_carga="No se puede cargar la partida porque no hay ninguna guardada o no se ha podido leer el fichero."
mkdir -p "$obra/partida.dat/algo"
dice="$(cd "$obra" && printf ':guardar\n:cargar\n' | "$texto")"
for mensaje in "$no_guarda" "$no_carga"; do
  grep -qxF -- "> $mensaje" <<<"$dice" || falla "el juego no escribe «$mensaje»: $dice"
  for pagina in zarpon zarpon-texto; do
    grep -qF -- "$mensaje" <<<"${compuesta[$pagina]-}" ||
      falla "$pagina.6 no cita «$mensaje»"
  done
done

((fallos == 0)) || exit 1
echo "páginas de manual correctas"
