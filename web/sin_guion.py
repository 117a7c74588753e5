#!/usr/bin/env python3
"""El aviso de la página para quien no tiene JavaScript, en cada lengua.

Uso: sin_guion.py PAGINA CATALOGO.po...

Sin JavaScript la página no puede elegir su lengua, así que su <noscript>
lleva el aviso castellano y, detrás, el de cada catálogo, cada uno con su
`lang` (el de su nombre: en.po da «en»). Cambia PAGINA en su sitio.
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'po'))
from comprobar import leer_po  # noqa: E402


def main():
    pagina, catalogos = sys.argv[1], sys.argv[2:]
    with open(pagina, encoding='utf-8') as f:
        texto = f.read()
    aviso = re.search(r'<noscript><p class="barra">([^<]*)</p></noscript>', texto)
    if not aviso:
        sys.exit(f'sin_guion.py: {pagina} no tiene su <noscript> de siempre')
    castellano = html.unescape(aviso.group(1))
    otros = ''
    for catalogo in catalogos:
        lengua = os.path.splitext(os.path.basename(catalogo))[0]
        traducido = next((m['str'] for m in leer_po(catalogo)
                          if m['id'] == castellano and 'ctx' not in m and m['str'] and 'fuzzy' not in m['flags']),
                         None)
        if traducido is None:
            sys.exit(f'sin_guion.py: {catalogo} no traduce «{castellano}»')
        otros += f' <span lang="{lengua}">{html.escape(traducido, quote=False)}</span>'
    with open(pagina, 'w', encoding='utf-8') as f:
        f.write(texto[:aviso.end(1)] + otros + texto[aviso.end(1):])


if __name__ == '__main__':
    main()
