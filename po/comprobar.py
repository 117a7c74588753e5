#!/usr/bin/env python3
"""Comprueba los catálogos de po/ contra la plantilla, que sale del juego.

Uso: python3 po/comprobar.py [RAIZ]   (RAIZ: la del proyecto; por omisión,
la carpeta de encima de po/). Sale con 0 si todo está bien y con 1 si no,
con una línea por fallo.

La plantilla (po/zarpon.pot) no se mira contra el código: la escribe el
juego mismo (herramientas/plantilla), y la prueba Catalogos.PlantillaAlDia
falla si la del repositorio no es la que sale. Lo que se mira aquí es cada
catálogo contra ella:
- la cabecera tiene Language, charset UTF-8 y Plural-Forms;
- tiene los mismos mensajes que la plantilla, ninguno sin traducir ni
  marcado fuzzy, y msgfmt --check lo acepta;
- cada traducción lleva los mismos %s que su texto castellano;
- ninguna línea traducida pasa del ancho que dice el comentario de su
  mensaje en la plantilla («Ancho: ninguna línea de más de N caracteres»);
- los patrones traducidos son palabras en mayúsculas separadas por «|», y
  ninguno usa una palabra que el vocabulario del catálogo cambia;
- cada entrada del vocabulario está bien escrita y nombra botones que
  existen.
"""
import os
import re
import subprocess
import sys

# Los nombres de los botones en el vocabulario de una lengua («orden I [objetos]»).
BOTONES = {'objetos', 'descripcion', 'salidas', 'guardar', 'cargar', 'ayuda', 'fin'}
# El comentario de la plantilla que da el ancho de un mensaje.
ANCHO = re.compile(r'^Ancho: ninguna línea de más de (\d+) caracteres\.$')


# ---------------------------------------------------------------- lectura de PO

def _cadena(trozos):
    texto = ''.join(trozos)
    salida = []
    i = 0
    while i < len(texto):
        c = texto[i]
        if c == '\\' and i + 1 < len(texto):
            sigue = texto[i + 1]
            salida.append({'n': '\n', 't': '\t', '"': '"', '\\': '\\'}.get(sigue, '\\' + sigue))
            i += 2
        else:
            salida.append(c)
            i += 1
    return ''.join(salida)


def leer_po(ruta):
    """Lista de mensajes: dicts con ctx, id, str, flags, refs, notas (los
    comentarios «#.»), linea."""
    mensajes = []
    actual = None
    campo = None

    def cerrar():
        nonlocal actual
        if actual is not None and 'id' in actual:
            for k in ('ctx', 'id', 'str'):
                if k in actual:
                    actual[k] = _cadena(actual[k])
            mensajes.append(actual)
        actual = None

    with open(ruta, encoding='utf-8') as f:
        for n, linea in enumerate(f, 1):
            linea = linea.rstrip('\n')
            if not linea.strip():
                cerrar()
                campo = None
                continue
            if actual is None:
                actual = {'flags': [], 'refs': [], 'notas': [], 'linea': n}
            if linea.startswith('#,'):
                actual['flags'] += [x.strip() for x in linea[2:].split(',')]
            elif linea.startswith('#:'):
                actual['refs'] += linea[2:].split()
            elif linea.startswith('#.'):
                actual['notas'].append(linea[2:].strip())
            elif linea.startswith('#'):
                continue
            else:
                m = re.match(r'(msgctxt|msgid|msgstr)\s+"(.*)"$', linea)
                if m:
                    campo = {'msgctxt': 'ctx', 'msgid': 'id', 'msgstr': 'str'}[m.group(1)]
                    actual[campo] = [m.group(2)]
                elif linea.startswith('"') and campo:
                    actual[campo].append(linea[1:-1])
                else:
                    raise ValueError(f'{ruta}:{n}: línea que no entiendo: {linea}')
    cerrar()
    return mensajes


# ------------------------------------------------------------------ pruebas

def ancho(mensaje):
    """El ancho máximo de cada línea de la traducción, del comentario de la
    plantilla, o None si no tiene."""
    for nota in mensaje['notas']:
        m = ANCHO.match(nota)
        if m:
            return int(m.group(1))
    return None


def comprobar(raiz):
    fallos = []
    po = os.path.join(raiz, 'po')
    plantilla = leer_po(os.path.join(po, 'zarpon.pot'))
    claves = [(m.get('ctx'), m['id']) for m in plantilla if m['id']]
    if len(set(claves)) != len(claves):
        fallos.append('zarpon.pot: hay mensajes repetidos')
    anchos = {(m.get('ctx'), m['id']): ancho(m) for m in plantilla if m['id']}

    catalogos = sorted(n for n in os.listdir(po) if n.endswith('.po'))
    if not catalogos:
        fallos.append('no hay ningún catálogo .po')
    for nombre in catalogos:
        ruta = os.path.join(po, nombre)
        mensajes = leer_po(ruta)
        cabecera = next((m for m in mensajes if m['id'] == ''), None)
        if cabecera is None:
            fallos.append(f'{nombre}: sin cabecera')
        else:
            for campo in (r'^Language: \S+$', r'^Content-Type: text/plain; charset=UTF-8$', r'^Plural-Forms: nplurals=\d+; plural=.+;$'):
                if not re.search(campo, cabecera['str'], re.M):
                    fallos.append(f'{nombre}: a la cabecera le falta {campo}')
        propios = [m for m in mensajes if m['id']]
        if sorted(claves, key=str) != sorted(((m.get('ctx'), m['id']) for m in propios), key=str):
            fallos.append(f'{nombre}: no tiene los mismos mensajes que zarpon.pot')
        for m in propios:
            donde = f'{nombre}:{m["linea"]}'
            if 'fuzzy' in m['flags']:
                fallos.append(f'{donde}: marcado fuzzy')
            if not m.get('str'):
                fallos.append(f'{donde}: sin traducir')
                continue
            if m['id'].count('%s') != m['str'].count('%s'):
                fallos.append(f'{donde}: la traducción no lleva los mismos %s que el castellano')
            tope = anchos.get((m.get('ctx'), m['id']))
            if tope is not None:
                for linea in m['str'].split('\n'):
                    if len(linea) > tope:
                        fallos.append(f'{donde}: línea de {len(linea)} caracteres (máximo {tope}): {linea!r}')
            if (m.get('ctx') or '').startswith('patrones'):
                for alternativa in m['str'].split('|'):
                    if not re.fullmatch(r'[A-Z0-9ÁÉÍÓÚÜÑ]+(?: [A-Z0-9ÁÉÍÓÚÜÑ]+)*', alternativa):
                        fallos.append(f'{donde}: patrón mal escrito: {alternativa!r}')
        # El vocabulario del catálogo: cada entrada bien escrita; y ningún
        # patrón puede usar una palabra que una entrada «palabra A B» cambia:
        # la tabla la cambia en la orden antes de comparar, y ese patrón no
        # casaría nunca.
        cambiadas = set()
        vocabulario = next((m for m in propios if m.get('ctx') == 'vocabulario'), None)
        for n, entrada in enumerate((vocabulario or {}).get('str', '').split('\n'), 1):
            if not entrada or entrada.startswith('#'):
                continue
            campos = entrada.split('\t')
            if len(campos) != 3 or not campos[1] or campos[0] not in ('cambiar', 'orden', 'palabra'):
                fallos.append(f'{nombre}: vocabulario, entrada {n} mal escrita: {entrada!r}')
                continue
            if campos[0] == 'orden' and campos[2].startswith('[') and campos[2][1:-1] not in BOTONES:
                fallos.append(f'{nombre}: vocabulario, entrada {n}: no hay ningún botón {campos[2]}')
            if campos[0] == 'palabra':
                cambiadas.add(campos[1])
        for m in propios:
            if (m.get('ctx') or '').startswith('patrones') and m.get('str'):
                for palabra in set(m['str'].replace('|', ' ').split()) & cambiadas:
                    fallos.append(f'{nombre}:{m["linea"]}: el patrón usa {palabra}, que la tabla cambia antes de comparar')
        try:
            r = subprocess.run(['msgfmt', '--check', '-o', os.devnull, ruta], capture_output=True, text=True)
        except FileNotFoundError:
            r = None
        if r is not None and r.returncode != 0:
            fallos.append(f'{nombre}: msgfmt --check: {r.stderr.strip()}')
    return fallos


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    fallos = comprobar(raiz)
    for f in fallos:
        print(f)
    if not fallos:
        print('po: todo en orden')
    return 1 if fallos else 0


if __name__ == '__main__':
    sys.exit(main())
