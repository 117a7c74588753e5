#!/usr/bin/env python3
"""Lo que la página pinta antes de que llegue el juego, y la huella de sus
guiones en la política.

Uso: primer_pintado.py PAGINA TEXTOS LINEAS [LENGUA TEXTOS LINEAS]...

Escribe en el <template id="Sala1"> de PAGINA las líneas de LINEAS (las que
escribe el motor al empezar una partida nueva, una por renglón: las da
sala1.cpp), para que la página las pinte sin esperar al motor. De cada una
de las otras lenguas, con sus TEXTOS (los elementos de la página en ella, de
textos_node.cpp con su catálogo) y sus LINEAS (su sala 1), escribe en el
<script type="application/json" id="Pintados"> de PAGINA lo que el guion de
la página pinta en esa lengua: los textos que no son los castellanos (TEXTOS
del principio, los que ya lleva PAGINA), cada uno con su id o con «id
atributo», salvo los de las ventanas, y la sala 1. Después pone en la
política de seguridad de PAGINA (script-src) la huella SHA-256 de cada
guion escrito dentro de ella, tal como queda, así que este paso va el
último: un guion de dentro que no sea uno de estos no corre (los datos en
JSON no son guiones: no corren). Cambia PAGINA en su sitio.
"""
import base64
import hashlib
import html
import json
import re
import sys


def leer_lineas(ruta):
    with open(ruta, encoding='utf-8') as f:
        lineas = f.read().splitlines()
    if not lineas:
        sys.exit(f'primer_pintado.py: {ruta} no tiene ninguna línea')
    return lineas


def leer_textos(ruta):
    """Cada elemento (su id, o «id atributo») con su texto; lo último que se
    dice de un elemento es lo que vale, como al ponerlos."""
    with open(ruta, encoding='utf-8') as f:
        elementos = json.load(f)['elementos']
    return {e['id'] + (' ' + e['atributo'] if e['atributo'] else ''): e['texto'] for e in elementos}


def main():
    if len(sys.argv) < 4 or (len(sys.argv) - 4) % 3:
        sys.exit('uso: primer_pintado.py PAGINA TEXTOS LINEAS [LENGUA TEXTOS LINEAS]...')
    pagina = sys.argv[1]
    originales = leer_textos(sys.argv[2])
    sala1 = leer_lineas(sys.argv[3])
    pintados = {}
    resto = sys.argv[4:]
    for i in range(0, len(resto), 3):
        lengua, textos, lineas = resto[i:i + 3]
        suyos = leer_textos(textos)
        if suyos.keys() != originales.keys():
            sys.exit(f'primer_pintado.py: {textos} no tiene los mismos elementos que {sys.argv[2]}')
        pintados[lengua] = {'textos': {clave: texto for clave, texto in suyos.items() if texto != originales[clave]},
                            'sala1': leer_lineas(lineas)}
    with open(pagina, encoding='utf-8') as f:
        texto = f.read()
    # Lo de las ventanas (los <dialog>) no se ve hasta que llega el juego, que
    # lo pone: no hace falta pintarlo antes.
    escondidos = set()
    for trozo in re.findall(r'<dialog\b.*?</dialog>', texto, flags=re.S):
        escondidos.update(re.findall(r'\bid="([^"]+)"', trozo))
    for suyos in pintados.values():
        suyos['textos'] = {clave: t for clave, t in suyos['textos'].items() if clave.split(' ')[0] not in escondidos}
    if texto.count('<template id="Sala1"></template>') != 1:
        sys.exit(f'primer_pintado.py: {pagina} no tiene su <template id="Sala1"> vacío')
    texto = texto.replace('<template id="Sala1"></template>', '<template id="Sala1">' +
                          ''.join(f'<li>{html.escape(linea, quote=False)}</li>' for linea in sala1) + '</template>')
    vacio = '<script type="application/json" id="Pintados"></script>'
    if texto.count(vacio) != 1:
        sys.exit(f'primer_pintado.py: {pagina} no tiene su <script id="Pintados"> vacío')
    # Dentro de un <script> no puede aparecer «</script» ni «<!--»: ningún «<»
    # va tal cual.
    datos = json.dumps(pintados, ensure_ascii=False, separators=(',', ':')).replace('<', '\\u003c')
    texto = texto.replace(vacio, vacio.replace('></', '>' + datos + '</'))
    guiones = re.findall(r'<script>(.*?)</script>', texto, flags=re.S)
    huellas = ' '.join("'sha256-%s'" % base64.b64encode(hashlib.sha256(g.encode('utf-8')).digest()).decode()
                       for g in guiones)
    texto, cambios = re.subn(r"(<meta http-equiv=\"Content-Security-Policy\" content=\"[^\"]*script-src 'self')",
                             lambda m: m.group(1) + ' ' + huellas, texto)
    if cambios != 1:
        sys.exit(f'primer_pintado.py: {pagina} no tiene su política con script-src \'self\'')
    with open(pagina, 'w', encoding='utf-8') as f:
        f.write(texto)


if __name__ == '__main__':
    main()
