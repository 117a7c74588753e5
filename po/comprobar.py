#!/usr/bin/env python3
"""Comprueba los catálogos de po/ contra el código del juego.

Uso: python3 po/comprobar.py [RAIZ]   (RAIZ: la del proyecto; por omisión,
la carpeta de encima de po/). Sale con 0 si todo está bien y con 1 si no,
con una línea por fallo.

Lo que mira:
- la plantilla y cada catálogo se leen, y los catálogos tienen Language,
  charset UTF-8 y Plural-Forms en la cabecera;
- cada catálogo tiene los mismos mensajes que la plantilla, ninguno sin
  traducir ni marcado fuzzy; y, si está msgfmt, msgfmt --check lo acepta;
- cada msgid está en el código tal cual: un bloque de líneas de una sala
  con sus líneas unidas por \\n, los patrones de una regla unidos por «|»,
  los literales seguidos unidos (en C++ y en JavaScript), los textos de los
  .ui, de index.html y de datos/; en un msgid con %s, cada trozo;
- ninguna línea traducida pasa del ancho de su sala, ni de los demás
  límites de abajo;
- los patrones traducidos son palabras en mayúsculas separadas por «|».
"""
import html
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# El ancho máximo de las líneas de cada sala, en caracteres (el mismo que
# piden las pruebas de las salas al castellano).
ANCHO_DE_SALA = {
    'sala01': 90, 'sala02': 90, 'sala03': 90, 'sala04': 90, 'sala05': 87, 'sala06': 88,
    'sala07': 93, 'sala08': 89, 'sala09': 90, 'sala10': 90, 'sala11': 90, 'sala12': 90,
}
# Las respuestas comunes se escriben en la misma lista que las de las salas.
ANCHO_COMUN = 90
# El panel de ayuda se pinta en un dibujo: ninguna línea más larga que la más
# larga del castellano.
ANCHO_AYUDA = 77
# Los nombres de los botones en el vocabulario de una lengua («orden I [objetos]»).
BOTONES = {'objetos', 'descripcion', 'salidas', 'guardar', 'cargar', 'ayuda', 'fin'}
# Los rótulos de los botones no caben si crecen más que el más largo.
ANCHO_ROTULO = 15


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
    """Lista de mensajes: dicts con ctx, id, str, flags, refs, linea."""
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
                actual = {'flags': [], 'refs': [], 'linea': n}
            if linea.startswith('#,'):
                actual['flags'] += [x.strip() for x in linea[2:].split(',')]
            elif linea.startswith('#:'):
                actual['refs'] += linea[2:].split()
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


# ------------------------------------------------------- los textos del código

LITERAL_C = r'"(?:[^"\\]|\\.)*"'


def _c(literal):
    return _cadena([literal[1:-1]])


def textos_del_codigo(raiz):
    """Todo lo que el código puede escribir, en las formas en que lo guarda."""
    textos = set()
    trozos_c = []  # cada literal de C++ suelto, para los msgid con %s

    def fuente(ruta):
        with open(os.path.join(raiz, ruta), encoding='utf-8') as f:
            return f.read()

    rutas_c = []
    # herramientas/: el pintor pinta con el catálogo la portada de cada lengua.
    for carpeta in ('src', 'web', 'herramientas'):
        for base, dirs, ficheros in os.walk(os.path.join(raiz, carpeta)):
            dirs[:] = [d for d in dirs if d != 'pruebas']
            for nombre in ficheros:
                if nombre.endswith(('.cpp', '.h')):
                    rutas_c.append(os.path.relpath(os.path.join(base, nombre), raiz))
    for ruta in rutas_c:
        t = fuente(ruta)
        for m in re.finditer(r'std::string_view \w+\[\] = \{(.*?)\};', t, re.S):
            textos.add('\n'.join(_c(x) for x in re.findall(LITERAL_C, m.group(1))))
        for m in re.finditer(r'\.patrones = \{(.*?)\}', t, re.S):
            textos.add('|'.join(_c(x) for x in re.findall(LITERAL_C, m.group(1))))
        for m in re.finditer(rf'(?:{LITERAL_C}\s*)+', t):
            partes = [_c(x) for x in re.findall(LITERAL_C, m.group(0))]
            textos.add(''.join(partes))
            textos.update(partes)
            trozos_c += partes

    rutas_ui = [os.path.join('src/ventanas', n) for n in os.listdir(os.path.join(raiz, 'src/ventanas'))
                if n.endswith('.ui')]
    for ruta in rutas_ui:
        for s in ET.parse(os.path.join(raiz, ruta)).getroot().iter('string'):
            if s.text:
                textos.add(s.text)

    t = fuente('web/estatico/index.html')
    t = re.sub(r'<!--.*?-->', '', t, flags=re.S)
    for m in re.finditer(r'\b[\w-]+="([^"]*)"', t):
        textos.add(html.unescape(' '.join(m.group(1).split())))
    for m in re.finditer(r'>([^<]+)<', t):
        textos.add(html.unescape(' '.join(m.group(1).split()).strip('· ').strip()))

    for ruta in ('web/estatico/arranque.js', 'web/estatico/movil.js'):
        t = fuente(ruta)
        for m in re.finditer(r"'[^'\n]*'(?:\s*\+\s*'[^'\n]*')*", t):
            textos.add(''.join(re.findall(r"'([^'\n]*)'", m.group(0))))

    for m in re.finditer(r'"(?:name|short_name|description)": "([^"]*)"', fuente('web/estatico/manifest.webmanifest')):
        textos.add(m.group(1))
    for m in re.finditer(r'^[A-Za-z]+=(.*)$', fuente('datos/es.elzarpon.zarpon.desktop'), re.M):
        textos.add(m.group(1))
    for m in re.finditer(r'<(\w+)>([^<]*)</\1>', fuente('datos/es.elzarpon.zarpon.metainfo.xml')):
        textos.add(' '.join(m.group(2).split()))
    return textos, trozos_c


def esta_en_el_codigo(msgid, textos, trozos_c):
    if '%s' not in msgid:
        return msgid in textos
    # «no entiendo «%s»\n»: cada trozo está en algún literal de C++.
    return all(any(trozo in lit for lit in trozos_c) for trozo in msgid.split('%s') if trozo)


# ------------------------------------------------------------------- anchos

def rotulos_de_los_botones(raiz):
    """Los rótulos de la tabla de botones (la segunda columna de cada fila)."""
    with open(os.path.join(raiz, 'src/sesion/include/sesion/botones.h'), encoding='utf-8') as f:
        return {_c(m) for m in re.findall(rf'\{{Boton::\w+,\s*({LITERAL_C})', f.read())}


def limite(mensaje, rotulos=frozenset()):
    """El ancho máximo de cada línea de la traducción, o None si no tiene.
    `rotulos`: los de los botones, que tienen el suyo."""
    if mensaje['id'] in rotulos and not mensaje.get('ctx'):
        return ANCHO_ROTULO
    refs = mensaje['refs']
    salas = {re.search(r'src/mundo/(sala\d\d)', r).group(1) for r in refs if re.search(r'src/mundo/sala\d\d', r)}
    if salas:
        return min(ANCHO_DE_SALA[s] for s in salas)
    if any('src/mundo/ayuda.cpp' in r for r in refs) and mensaje['id'] != 'AYUDA':
        return ANCHO_AYUDA
    if any('src/mundo/comun' in r or 'mundo/comun.h' in r for r in refs):
        return ANCHO_COMUN
    if any('src/sesion/textos.cpp' in r for r in refs):
        return ANCHO_ROTULO
    return None


def anchura(linea):
    return len(linea)  # en caracteres, como las pruebas de las salas


# ------------------------------------------------------------------ pruebas

def comprobar(raiz):
    fallos = []
    po = os.path.join(raiz, 'po')
    plantilla = leer_po(os.path.join(po, 'zarpon.pot'))
    claves = [(m.get('ctx'), m['id']) for m in plantilla if m['id']]
    if len(set(claves)) != len(claves):
        fallos.append('zarpon.pot: hay mensajes repetidos')
    textos, trozos_c = textos_del_codigo(raiz)
    rotulos = rotulos_de_los_botones(raiz)
    if len(rotulos) != len(BOTONES):
        fallos.append(f'src/sesion/include/sesion/botones.h: {len(rotulos)} rótulos leídos, y hay {len(BOTONES)} botones')
    for m in plantilla:
        if m['id'] and not esta_en_el_codigo(m['id'], textos, trozos_c):
            fallos.append(f'zarpon.pot:{m["linea"]}: msgid que no está en el código: {m["id"][:70]!r}')

    # Cada referencia «#:», en una línea en la que empieza su texto: es la
    # que enseñan Poedit y Weblate (referencias.py --arreglar las pone).
    from referencias import referencias_erradas
    for nombre in sorted(n for n in os.listdir(po) if n.endswith(('.po', '.pot'))):
        for linea, ref, buenas in referencias_erradas(raiz, os.path.join(po, nombre)):
            if buenas is None:
                fallos.append(f'{nombre}:{linea}: la referencia {ref}: ese fichero no existe')
                continue
            donde = f'está en las líneas {buenas}' if buenas else 'no está en ese fichero'
            fallos.append(f'{nombre}:{linea}: la referencia {ref} no cae en su texto, que {donde} '
                          '(po/referencias.py --arreglar)')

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
            tope = limite(m, rotulos)
            if tope is not None and not (m.get('ctx') or '').startswith('patrones'):
                for linea in m['str'].split('\n'):
                    if anchura(linea) > tope:
                        fallos.append(f'{donde}: línea de {anchura(linea)} caracteres (máximo {tope}): {linea!r}')
            if (m.get('ctx') or '').startswith('patrones'):
                for alternativa in m['str'].split('|'):
                    if not re.fullmatch(r'[A-Z0-9ÁÉÍÓÚÜÑ]+(?: [A-Z0-9ÁÉÍÓÚÜÑ]+)*', alternativa):
                        fallos.append(f'{donde}: patrón mal escrito: {alternativa!r}')
        # El vocabulario del catálogo: cada entrada bien escrita; y ningún
        # patrón puede usar una palabra que una entrada «palabra A B» cambia:
        # la tabla la cambia en la orden antes de comparar, y ese patrón no
        # casaría nunca.
        cambiadas = set()
        vocabulario = next((m for m in propios if m.get('ctx') == 'vocabulario' and m['id'] == 'tabla'), None)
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
