#!/usr/bin/env bash
# Las páginas de manual, las inglesas (man/) y las castellanas (man/es/):
# cada una se compone sin un solo aviso de groff ni de man y cuenta lo que
# tiene que contar; los mensajes de la partida guardada que cita la castellana
# son los que escribe de verdad el juego, y los textos del juego que cita la
# inglesa son los que da el catálogo inglés.
# Uso: probar-manual.sh CARPETA_DE_LAS_PAGINAS ZARPON_TEXTO CATALOGO_INGLES_MO
set -euo pipefail
paginas="$1"
texto="$(realpath "$2")"
ingles_mo="$(realpath "$3")"
obra="$(mktemp -d)"
trap 'rm -rf "$obra"' EXIT
# Los programas, con su HOME y sus carpetas XDG dentro de la obra.
source "$(dirname "$0")/../entorno.sh"
carpetas_propias "$obra"
export LC_ALL=C.UTF-8 MANWIDTH=80
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

# El texto compuesto de cada página, en una sola línea y con un solo blanco
# entre palabras: así se busca una frase sin que importe dónde partió la línea
# groff. Se compone una sola vez, al mirar sus avisos.
declare -A compuestas=()

for pagina in {,es/}zarpon{,-texto,-escritorio}; do
  f="$paginas/$pagina.6"
  [ -f "$f" ] || { falla "no está $f"; continue; }
  avisos="$(groff -k -man -Tutf8 -ww -z "$f" 2>&1)"
  [ -z "$avisos" ] || falla "groff avisa en $pagina.6: $avisos"
  avisos="$(man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null)"
  [ -z "$avisos" ] || falla "man avisa en $pagina.6: $avisos"
  compuestas[$pagina]="$(man -l "$f" 2>/dev/null | tr -s ' \n' '  ')"
done

# Lo que tiene que decir cada página, tal cual se lee compuesta: es/pagina
# es la castellana, pagina a secas la inglesa. Las comillas inglesas son las
# tipográficas que pone groff.
# shellcheck disable=SC1111
declare -A debe=(
  [titulo-zarpon]="es/zarpon|ZARPON(6)"
  [titulo-texto]="es/zarpon-texto|ZARPON-TEXTO(6)"
  [titulo-escritorio]="es/zarpon-escritorio|ZARPON-ESCRITORIO(6)"
  [infinitivo-zarpon]="es/zarpon|verbo en infinitivo"
  [infinitivo-texto]="es/zarpon-texto|verbo en infinitivo"
  [boton-objetos]="es/zarpon|OBJETOS Lo que llevas encima."
  [boton-descripcion]="es/zarpon|DESCRIPCIÓN La pantalla en la que estás"
  [boton-salidas]="es/zarpon|SALIDAS Por dónde puedes ir"
  [boton-cargar]="es/zarpon|Cargar Partida Vuelve a la partida guardada en partida.dat"
  [boton-guardar]="es/zarpon|Guardar Partida Guarda la partida en partida.dat"
  [boton-ayuda]="es/zarpon|Ayuda Enseña las instrucciones"
  [boton-fin]="es/zarpon|Fin del juego Acaba el juego en el acto"
  [linea-objetos]="es/zarpon-texto|:objetos Lo que llevas encima"
  [linea-descripcion]="es/zarpon-texto|:descripcion La pantalla en la que estás"
  [linea-salidas]="es/zarpon-texto|:salidas Por dónde puedes ir"
  [linea-guardar]="es/zarpon-texto|:guardar Guarda la partida en partida.dat"
  [linea-cargar]="es/zarpon-texto|:cargar Vuelve a la partida guardada"
  [linea-ayuda]="es/zarpon-texto|:ayuda Las instrucciones del juego"
  [linea-fin]="es/zarpon-texto|:fin Acaba el juego en el acto"
  [carpeta-menu]="es/zarpon-escritorio|~/.local/share/zarpon/partida.dat"
  [carpeta-xdg]="es/zarpon-escritorio|\$XDG_DATA_HOME/zarpon"
  [carpeta-ventana]="es/zarpon|la carpeta desde la que se arranca el juego"
  [carpeta-texto]="es/zarpon-texto|la carpeta desde la que se arranca el juego"
  [salida-zarpon]="es/zarpon|ESTADO DE SALIDA 0 El juego acabó"
  [salida-texto]="es/zarpon-texto|ESTADO DE SALIDA zarpon-texto sale con 2 si no entiende sus opciones"
  [continuar-texto]="es/zarpon-texto|--continuar Sigue la partida de la ventana"
  [deshacer-texto]="es/zarpon-texto|:deshacer Vuelve a como estaba todo"
  [atajos-ventana]="es/zarpon|Control+Z Deshacer: vuelve a como estaba todo"
  [salida-escritorio]="es/zarpon-escritorio|ESTADO DE SALIDA 1 No se pudo crear la carpeta"
  [idioma-zarpon]="es/zarpon|--idioma es|en Juega en castellano (es) o en inglés (en), diga lo que diga el entorno"
  [idioma-texto]="es/zarpon-texto|--idioma es|en Juega en castellano (es) o en inglés (en)"
  [idioma-escritorio]="es/zarpon-escritorio|también --idioma: «zarpon-escritorio --idioma en» abre el juego en inglés"
  [eleccion-zarpon]="es/zarpon|primero LANGUAGE, una lista de idiomas separados por dos puntos («en:es»), y después LC_ALL, LC_MESSAGES y LANG."
  [eleccion-texto]="es/zarpon-texto|primero LANGUAGE, una lista de idiomas separados por dos puntos («en:es»), y después LC_ALL, LC_MESSAGES y LANG."
  [sin-generar-zarpon]="es/zarpon|con LANG=en_GB.UTF-8 sale en inglés aunque el sistema no tenga ese locale generado"
  [locale-c-texto]="es/zarpon-texto|vale C o POSIX, LANGUAGE no cuenta y el juego sale en castellano"
  [manda-zarpon]="es/zarpon|--idioma manda sobre todas ellas."
  [manda-texto]="es/zarpon-texto|--idioma manda sobre todas ellas."
  [entorno-zarpon]="es/zarpon|ENTORNO LANGUAGE, LC_ALL, LC_MESSAGES, LANG El idioma del juego, si no se da --idioma"
  [entorno-texto]="es/zarpon-texto|ENTORNO LANGUAGE, LC_ALL, LC_MESSAGES, LANG El idioma del juego, si no se da --idioma"
  [entorno-escritorio]="es/zarpon-escritorio|LANGUAGE, LC_ALL, LC_MESSAGES, LANG El idioma del juego, castellano o inglés"
  [en-titulo-zarpon]="zarpon|ZARPON(6) Games ZARPON(6) NAME zarpon - El Zarpón, a text adventure"
  [en-titulo-texto]="zarpon-texto|ZARPON-TEXTO(6) Games ZARPON-TEXTO(6) NAME"
  [en-titulo-escritorio]="zarpon-escritorio|ZARPON-ESCRITORIO(6) Games ZARPON-ESCRITORIO(6) NAME"
  [en-sinopsis-zarpon]="zarpon|SYNOPSIS zarpon [--idioma es|en] [Qt options]"
  [en-sinopsis-texto]="zarpon-texto|SYNOPSIS zarpon-texto [--language es|en] [--continue] [--transcript file]"
  [en-sinopsis-escritorio]="zarpon-escritorio|SYNOPSIS zarpon-escritorio [--idioma es|en] [Qt options]"
  [en-orden-zarpon]="zarpon|Type a short command in the box and press Enter: “TAKE CHURRO”"
  [en-orden-texto]="zarpon-texto|Each line is a short command: “TAKE CHURRO”"
  [en-atajos-texto]="zarpon-texto|N and S to walk, L to look around, X thing to examine something, and I or INVENTORY"
  [en-linea-objetos]="zarpon-texto|:objetos What you're carrying (the INVENTORY button)."
  [en-linea-descripcion]="zarpon-texto|:descripcion The screen you're on, in more detail (DESCRIPTION)."
  [en-linea-salidas]="zarpon-texto|:salidas Where you can go from here (EXITS)."
  [en-linea-guardar]="zarpon-texto|:guardar Saves the game in partida.dat (Save Game)"
  [en-linea-cargar]="zarpon-texto|:cargar Goes back to the game saved in partida.dat"
  [en-linea-ayuda]="zarpon-texto|:ayuda The game's instructions (Help)."
  [en-linea-fin]="zarpon-texto|:fin Ends the game on the spot, without saving (Quit Game)."
  [en-deshacer-texto]="zarpon-texto|:deshacer Puts everything back as it was"
  [en-continuar-texto]="zarpon-texto|--continuar Carries on the window's game"
  [en-atajos-ventana]="zarpon|Control+Z Undo: puts everything back as it was"
  [en-carpeta-menu]="zarpon-escritorio|~/.local/share/zarpon/partida.dat"
  [en-carpeta-xdg]="zarpon-escritorio|\$XDG_DATA_HOME/zarpon"
  [en-carpeta-ventana]="zarpon|The saved game, in the folder the game was started from"
  [en-carpeta-texto]="zarpon-texto|The saved game, in the folder the game was started from"
  [en-salida-zarpon]="zarpon|EXIT STATUS 0 The game is over"
  [en-salida-texto]="zarpon-texto|EXIT STATUS zarpon-texto exits with 2 if it doesn't understand its options"
  [en-salida-escritorio]="zarpon-escritorio|EXIT STATUS 1 The saved-games folder could not be created"
  [en-idioma-zarpon]="zarpon|--idioma es|en Play in Spanish (es) or English (en), whatever the environment says"
  [en-idioma-texto]="zarpon-texto|--idioma es|en Play in Spanish (es) or English (en), whatever the environment says"
  [en-idioma-escritorio]="zarpon-escritorio|including --idioma: “zarpon-escritorio --idioma en” opens the game in English."
  [en-eleccion-zarpon]="zarpon|first LANGUAGE, a list of languages separated by colons (“en:es”), then LC_ALL, LC_MESSAGES and LANG."
  [en-eleccion-texto]="zarpon-texto|first LANGUAGE, a list of languages separated by colons (“en:es”), then LC_ALL, LC_MESSAGES and LANG."
  [en-sin-generar-zarpon]="zarpon|with LANG=en_GB.UTF-8 you get English even if that locale was never generated"
  [en-locale-c-texto]="zarpon-texto|is C or POSIX, LANGUAGE is ignored and the game comes out in Spanish."
  [en-manda-zarpon]="zarpon|--idioma trumps the lot."
  [en-manda-texto]="zarpon-texto|--idioma trumps the lot."
  [en-entorno-zarpon]="zarpon|ENVIRONMENT LANGUAGE, LC_ALL, LC_MESSAGES, LANG The game's language, unless --idioma is given"
  [en-entorno-texto]="zarpon-texto|ENVIRONMENT LANGUAGE, LC_ALL, LC_MESSAGES, LANG The game's language, unless --idioma is given"
  [en-entorno-escritorio]="zarpon-escritorio|LANGUAGE, LC_ALL, LC_MESSAGES, LANG The game's language, English or Spanish"
)
for caso in "${!debe[@]}"; do
  pagina="${debe[$caso]%%|*}"
  frase="${debe[$caso]#*|}"
  grep -qF -- "$frase" <<<"${compuestas[$pagina]-}" ||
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
  for pagina in es/zarpon es/zarpon-texto; do
    grep -qF -- "$mensaje" <<<"${compuestas[$pagina]-}" ||
      falla "$pagina.6 no cita «$mensaje»"
  done
done

# Los textos del juego que citan las páginas inglesas: cada uno lo cita cada
# página de su fila, y el catálogo inglés traduce a él el texto castellano
# del juego (el patrón de acabar, con su contexto de patrones).
# caso: castellano|contexto|inglés|páginas que lo citan
declare -A citas=(
  [no-guarda]="$no_guarda||The game could not be saved: if there was a saved game already, it is still intact.|zarpon zarpon-texto"
  [no-carga]="$no_carga||The game cannot be loaded because there is no saved game or the file could not be read.|zarpon zarpon-texto"
  [guardada]="Partida guardada||Game saved.|zarpon zarpon-texto"
  [despedida]="¡Gracias por jugar!, y vuelva pronto||Thanks for playing! Come back soon|zarpon"
  [boton-objetos]="OBJETOS ||INVENTORY|zarpon zarpon-texto"
  [boton-descripcion]="DESCRIPCIÓN||DESCRIPTION|zarpon zarpon-texto"
  [boton-salidas]="SALIDAS ||EXITS|zarpon zarpon-texto"
  [boton-guardar]="Guardar Partida||Save Game|zarpon zarpon-texto zarpon-escritorio"
  [boton-cargar]="Cargar Partida||Load Game|zarpon zarpon-texto zarpon-escritorio"
  [boton-ayuda]="Ayuda||Help|zarpon zarpon-texto"
  [boton-fin]="Fin del juego||Quit Game|zarpon zarpon-texto"
  [boton-final]="Fin||End|zarpon"
  [acabar]="FIN|patrones|QUIT|zarpon zarpon-texto"
)
# El catálogo, de una vez: una traducción por línea, en el orden de los casos.
casos=("${!citas[@]}")
pares=()
for caso in "${casos[@]}"; do
  IFS='|' read -r castellano contexto _ _ <<<"${citas[$caso]}"
  pares+=("$contexto" "$castellano")
done
mapfile -t traducciones < <(/usr/bin/python3 -c '
import gettext, sys
catalogo = gettext.GNUTranslations(open(sys.argv[1], "rb"))
pares = sys.argv[2:]
for contexto, texto in zip(pares[::2], pares[1::2]):
    print(catalogo.pgettext(contexto, texto) if contexto else catalogo.gettext(texto))
' "$ingles_mo" "${pares[@]}")
((${#traducciones[@]} == ${#casos[@]})) || falla "el catálogo inglés no se ha podido leer: $ingles_mo"
for i in "${!casos[@]}"; do
  caso="${casos[$i]}"
  IFS='|' read -r _ _ ingles citan <<<"${citas[$caso]}"
  traduccion="${traducciones[$i]-}"
  [ "$traduccion" = "$ingles" ] ||
    falla "$caso: el catálogo inglés da «$traduccion», no «$ingles»"
  for pagina in $citan; do
    grep -qF -- "$ingles" <<<"${compuestas[$pagina]-}" ||
      falla "$caso: $pagina.6 no cita «$ingles»"
  done
done

((fallos == 0)) || exit 1
echo "páginas de manual correctas"
