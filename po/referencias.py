#!/usr/bin/env python3
"""Las referencias `#:` de los catálogos: dónde está cada texto en el código.

Poedit y Weblate enseñan al traductor el sitio del código que dice cada
referencia; si la línea no es la del texto, lo que enseñan no ayuda. Cada
referencia debe caer en una línea en la que empieza su texto.

Uso: referencias.py [--arreglar] [RAIZ]

Sin opciones, dice las referencias que no caen en su texto y sale con 1 si
hay alguna. Con --arreglar, las pone en la línea del texto más cercana a la
que tenían, en zarpon.pot y en cada .po, sin tocar nada más del fichero.
comprobar.py hace la misma comprobación.
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from comprobar import leer_po  # noqa: E402

# Lo que se busca de un texto: el principio de su primer trozo con letras.
LARGO = 40


def principio(msgid):
    """Lo que se busca del texto: su primer trozo con letras (hasta un salto
    de línea, una | de los patrones o un %s), entero si es corto o sus
    primeros caracteres, y si ese trozo es todo el texto. None si no tiene un
    trozo por el que buscarlo."""
    for trozo in re.split(r'\n|\||%s', msgid):
        if len(trozo.strip()) >= 3:
            entero = trozo == msgid and len(trozo) <= LARGO
            return trozo[:LARGO], entero
    return None


# Lo que va delante y detrás de un texto en cada clase de fichero.
BORDES = {
    ('.cpp', '.h'): (['"'], ['"']),
    ('.js',): (["'"], ["'"]),
    ('.html', '.ui', '.xml'): (['>', '"'], ['<', '"']),
    ('.webmanifest',): (['"'], ['"']),
    ('.desktop',): (['='], ['\n']),
}


def formas(trozo, entero, ruta):
    """Las formas en que el fichero `ruta` puede guardar el trozo: con lo que
    abre un texto delante, y si el trozo es el texto entero, también con lo
    que lo cierra detrás."""
    if ruta.endswith(('.cpp', '.h', '.webmanifest')):
        escritos = {trozo.replace('\\', '\\\\').replace('"', '\\"')}
    elif ruta.endswith(('.html', '.ui', '.xml')):
        escritos = {trozo, html.escape(trozo, quote=False), html.escape(trozo)}
    elif ruta.endswith('.js'):
        escritos = {trozo.replace("'", "\\'")}
    else:
        escritos = {trozo}
    delante, detras = next(b for extensiones, b in BORDES.items() if ruta.endswith(extensiones))
    return {d + e + (t if entero else '') for e in escritos for d in delante for t in (detras if entero else [''])}


class Codigo:
    """Las líneas de los ficheros del código, leídas una vez."""

    def __init__(self, raiz):
        self.raiz = raiz
        self.ficheros = {}

    def lineas(self, ruta):
        if ruta not in self.ficheros:
            try:
                with open(os.path.join(self.raiz, ruta), encoding='utf-8') as f:
                    self.ficheros[ruta] = f.read().split('\n')
            except OSError:
                self.ficheros[ruta] = None
        return self.ficheros[ruta]

    def donde(self, ruta, msgid):
        """Las líneas (desde 1) en las que está el principio del texto, y la de
        encima si abre la lista en la que empieza (`kDescripcion[] = {`); None
        si el fichero no existe o el texto no tiene principio que buscar."""
        lineas = self.lineas(ruta)
        buscado = principio(msgid)
        if lineas is None or buscado is None:
            return None
        buscadas = formas(*buscado, ruta)
        # En el XML, un párrafo largo empieza también al principio de una línea.
        sueltas = {buscado[0], html.escape(buscado[0], quote=False)} if ruta.endswith('.xml') else set()
        buenas = [n for n, linea in enumerate(lineas, 1)
                  if any(b in (linea + '\n' if ruta.endswith('.desktop') else linea) for b in buscadas)
                  or any(linea.strip().startswith(t) for t in sueltas)]
        return sorted(set(buenas) | {n - 1 for n in buenas if n > 1 and lineas[n - 2].rstrip().endswith('{')})

    def en_todo(self, msgid):
        """Cada fichero del código en el que está el texto, con la primera línea
        en la que empieza. Las pruebas no cuentan."""
        encontrados = []
        for carpeta in ('src', 'web', 'herramientas', 'datos'):
            for base, dirs, nombres in os.walk(os.path.join(self.raiz, carpeta)):
                dirs[:] = sorted(d for d in dirs if d != 'pruebas')
                for nombre in sorted(nombres):
                    ruta = os.path.relpath(os.path.join(base, nombre), self.raiz)
                    if any(ruta.endswith(e) for extensiones in BORDES for e in extensiones):
                        buenas = self.donde(ruta, msgid)
                        if buenas:
                            encontrados.append((ruta, buenas[0]))
        return encontrados


def referencias_erradas(raiz, catalogo):
    """(línea del catálogo, referencia, líneas buenas) de cada referencia de
    `catalogo` que no cae en su texto. Líneas buenas vacías: el texto no está
    en ese fichero; None: el fichero no existe."""
    codigo = Codigo(raiz)
    erradas = []
    for m in leer_po(catalogo):
        if not m['id']:
            continue
        for ref in m['refs']:
            ruta, _, linea = ref.rpartition(':')
            if not linea.isdigit():  # una referencia sin línea: el fichero entero
                ruta, linea = ref, None
            if codigo.lineas(ruta) is None:
                erradas.append((m['linea'], ref, None))
                continue
            if linea is None:
                continue
            buenas = codigo.donde(ruta, m['id'])
            if buenas is not None and int(linea) not in buenas:
                erradas.append((m['linea'], ref, buenas))
    return erradas


def arreglar(raiz, catalogo):
    """Pone cada referencia errada en la línea buena más cercana que no cite
    ya otra referencia del mensaje; si el texto se ha ido de ese fichero, en
    el primer fichero que lo tenga y que el mensaje no cite. Devuelve las que
    se quitan porque el texto no está en ningún fichero."""
    codigo = Codigo(raiz)
    mensajes = {m['linea']: m for m in leer_po(catalogo) if m['id'] and m['refs']}
    with open(catalogo, encoding='utf-8') as f:
        lineas = f.read().split('\n')
    quitadas = []
    salida = []
    n = 0
    while n < len(lineas):
        # Las referencias de un mensaje van en líneas «#:» seguidas, encima de
        # su msgctxt o su msgid; leer_po da la primera línea del mensaje.
        m = mensajes.get(n + 1)
        if m is None:
            salida.append(lineas[n])
            n += 1
            continue
        bloque = []
        while n < len(lineas) and not lineas[n].startswith(('msgid', 'msgctxt')):
            bloque.append(lineas[n])
            n += 1
        nuevas = []
        for ref in m['refs']:
            ruta, _, linea = ref.rpartition(':')
            if not linea.isdigit():
                nuevas.append(ref)
                continue
            buenas = codigo.donde(ruta, m['id'])
            usadas = {int(r.rpartition(':')[2]) for r in nuevas if r.rpartition(':')[0] == ruta}
            if buenas is None:
                nuevas.append(ref)
            elif buenas:
                libres = [b for b in buenas if b not in usadas] or buenas
                nuevas.append('%s:%d' % (ruta, min(libres, key=lambda b: abs(b - int(linea)))))
            else:
                citados = {r.rpartition(':')[0] for r in m['refs'] + nuevas}
                otros = [f'{r}:{l}' for r, l in codigo.en_todo(m['id']) if r not in citados]
                if otros:
                    nuevas.append(otros[0])
                else:
                    quitadas.append(ref)
        nuevas = list(dict.fromkeys(nuevas))
        # Como las escribe gettext: en líneas de hasta 79 caracteres.
        envueltas = []
        for ref in nuevas:
            if envueltas and len(envueltas[-1]) + 1 + len(ref) <= 79:
                envueltas[-1] += ' ' + ref
            else:
                envueltas.append('#: ' + ref)
        otras = [l for l in bloque if not l.startswith('#:')]
        # Los comentarios van antes que las referencias, y las marcas (#,)
        # después, como en el catálogo.
        salida += [l for l in otras if not l.startswith('#,')] + envueltas + [l for l in otras if l.startswith('#,')]
    with open(catalogo, 'w', encoding='utf-8') as f:
        f.write('\n'.join(salida))
    return quitadas


def main():
    args = [a for a in sys.argv[1:] if a != '--arreglar']
    raiz = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    po = os.path.join(raiz, 'po')
    catalogos = [os.path.join(po, n) for n in sorted(os.listdir(po)) if n.endswith(('.po', '.pot'))]
    fallos = 0
    for catalogo in catalogos:
        nombre = os.path.basename(catalogo)
        if '--arreglar' in sys.argv:
            for ref in arreglar(raiz, catalogo):
                print(f'{nombre}: {ref}: el texto no está en ningún fichero; se quita la referencia')
        else:
            for linea, ref, buenas in referencias_erradas(raiz, catalogo):
                print(f'{nombre}:{linea}: {ref}: ' + (f'el texto está en {buenas}' if buenas else
                                                      'el texto no está en ese fichero' if buenas is not None else
                                                      'ese fichero no existe'))
                fallos += 1
    return 1 if fallos else 0


if __name__ == '__main__':
    sys.exit(main())
