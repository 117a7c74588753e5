#!/usr/bin/env python3
# Copia la página, un guion o una hoja de estilo al sitio sin lo que sólo
# sirve a quien lo lee: los comentarios, la sangría, las líneas vacías y, en
# la hoja, los espacios junto a los signos. Lo demás no cambia, ni de orden
# ni de renglón, así que el navegador lo lee igual y un error de la hoja
# sigue señalando una línea que se encuentra (los guiones los acorta luego
# acortar.js).
#
# Uso: compactar.py ORIGEN DESTINO
import re
import sys

origen, destino = sys.argv[1], sys.argv[2]
with open(origen, encoding="utf-8") as f:
    texto = f.read()

if origen.endswith(".css"):
    # En la hoja no hay «/*» dentro de ninguna cadena, ni llaves, puntos y
    # comas, comas o dos puntos: los espacios de alrededor de esos signos
    # sobran (de los dos puntos, sólo los de detrás, que delante separan un
    # selector de su pseudoclase).
    texto = re.sub(r"/\*.*?\*/", "", texto, flags=re.S)
    texto = re.sub(r"[ \t]*([{};,])[ \t]*", r"\1", texto)
    texto = re.sub(r":[ \t]+", ":", texto)
    lineas = texto.split("\n")
elif origen.endswith(".html"):
    # En la página no hay «<!--» dentro de ningún texto ni ningún <pre>: los
    # comentarios y la sangría sobran, y un salto de línea entre dos
    # elementos o dos atributos separa igual que varios espacios.
    texto = re.sub(r"<!--.*?-->", "", texto, flags=re.S)
    lineas = texto.split("\n")
elif origen.endswith(".js"):
    # Sólo los comentarios de línea entera: los guiones no tienen cadenas
    # de varias líneas que pudieran empezar una por «//».
    lineas = [l for l in texto.split("\n") if not l.lstrip().startswith("//")]
else:
    sys.exit("compactar.py: no sé compactar " + origen)

with open(destino, "w", encoding="utf-8") as f:
    f.write("".join(l.strip() + "\n" for l in lineas if l.strip()))
