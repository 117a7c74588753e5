#!/usr/bin/env python3
"""Hace la seudolengua de las pruebas a partir de la plantilla.

Uso: python3 po/seudo.py po/zarpon.pot SALIDA.po

Cada traducción es el texto castellano con cada línea entre ⟦ y ⟧: si un
texto que el jugador lee sale sin las marcas, no ha pasado por el catálogo.
Se marca línea a línea (no el bloque entero), así que cada línea crece lo
mismo, dos caracteres, y los anchos se pueden comparar con los del
castellano. Lo que no es texto para leer se deja de modo que siga sirviendo:

- las líneas vacías se quedan vacías (separan una respuesta de lo que va
  debajo, y la línea en blanco del final de un bloque sigue ahí);
- los patrones de las reglas (msgctxt «patrones…») no se tocan: el jugador
  no los lee, y así las órdenes castellanas siguen casando en la seudolengua
  y se puede jugar con ellas cualquier partida de las pruebas;
- en un filtro de fichero («Texto (*.txt)») sólo se marca el nombre: el
  diálogo busca el patrón entre los paréntesis del final;
- un %s queda dentro de las marcas tal cual, y msgfmt --check lo comprueba;
- el vocabulario (msgctxt «vocabulario») no va: sin el suyo, una lengua se
  juega con la tabla castellana.
"""
import os
import re
import sys

# Sin escribir __pycache__ en po/ cada vez que se compila.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comprobar import leer_po  # noqa: E402

ABRE = '⟦'
CIERRA = '⟧'

CABECERA = (
    'Project-Id-Version: zarpon\n'
    'PO-Revision-Date: 2026-01-01 00:00+0000\n'
    'Last-Translator: po/seudo.py\n'
    'Language-Team: ninguno\n'
    'Language: qaa\n'
    'MIME-Version: 1.0\n'
    'Content-Type: text/plain; charset=UTF-8\n'
    'Content-Transfer-Encoding: 8bit\n'
    'Plural-Forms: nplurals=2; plural=(n != 1);\n'
)

FILTRO = re.compile(r'^(.*?)( \([^()]*\*\.[^()]*\))$')


def marcar_linea(linea):
    if not linea:
        return linea
    filtro = FILTRO.match(linea)
    if filtro:
        return ABRE + filtro.group(1) + CIERRA + filtro.group(2)
    return ABRE + linea + CIERRA


def traducir(mensaje):
    if (mensaje.get('ctx') or '').startswith('patrones'):
        return mensaje['id']
    return '\n'.join(marcar_linea(l) for l in mensaje['id'].split('\n'))


def cadena_po(texto):
    """El texto como cadena de un .po: partida tras cada \\n."""
    escapado = texto.replace('\\', '\\\\').replace('"', '\\"').replace('\t', '\\t')
    trozos = escapado.split('\n')
    lineas = [t + '\\n' for t in trozos[:-1]] + ([trozos[-1]] if trozos[-1] else [])
    if len(lineas) <= 1:
        return '"' + ''.join(lineas) + '"'
    return '""\n' + '\n'.join('"' + l + '"' for l in lineas)


def main():
    if len(sys.argv) != 3:
        print('uso: seudo.py PLANTILLA.pot SALIDA.po', file=sys.stderr)
        return 2
    mensajes = leer_po(sys.argv[1])
    salida = ['# Seudolengua de las pruebas: hecha por po/seudo.py; no se edita.',
              'msgid ""', 'msgstr ' + cadena_po(CABECERA), '']
    for m in mensajes:
        # Sin vocabulario propio: la seudolengua se juega con el castellano.
        if not m['id'] or m.get('ctx') == 'vocabulario':
            continue
        banderas = [f for f in m['flags'] if f and f != 'fuzzy']
        if banderas:
            salida.append('#, ' + ', '.join(banderas))
        if m.get('ctx') is not None:
            salida.append('msgctxt ' + cadena_po(m['ctx']))
        salida.append('msgid ' + cadena_po(m['id']))
        salida.append('msgstr ' + cadena_po(traducir(m)))
        salida.append('')
    temporal = sys.argv[2] + '.tmp'
    with open(temporal, 'w', encoding='utf-8') as f:
        f.write('\n'.join(salida))
    os.replace(temporal, sys.argv[2])
    return 0


if __name__ == '__main__':
    sys.exit(main())
