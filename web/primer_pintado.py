#!/usr/bin/env python3
"""La sala 1 en la página, y la huella de sus guiones en la política.

Uso: primer_pintado.py PAGINA LINEAS

Escribe en el <template id="Sala1"> de PAGINA las líneas de LINEAS (las que
escribe el motor al empezar una partida nueva, una por renglón: las da
sala1.cpp), para que la página las pinte sin esperar al motor. Después pone
en la política de seguridad de PAGINA (script-src) la huella SHA-256 de cada
guion escrito dentro de ella, tal como queda, así que este paso va el último:
un guion de dentro que no sea uno de estos no corre. Cambia PAGINA en su
sitio.
"""
import base64
import hashlib
import html
import re
import sys


def main():
    pagina, lineas = sys.argv[1], sys.argv[2]
    with open(pagina, encoding='utf-8') as f:
        texto = f.read()
    with open(lineas, encoding='utf-8') as f:
        sala1 = f.read().splitlines()
    if not sala1:
        sys.exit(f'primer_pintado.py: {lineas} no tiene ninguna línea')
    if texto.count('<template id="Sala1"></template>') != 1:
        sys.exit(f'primer_pintado.py: {pagina} no tiene su <template id="Sala1"> vacío')
    texto = texto.replace('<template id="Sala1"></template>', '<template id="Sala1">' +
                          ''.join(f'<li>{html.escape(linea, quote=False)}</li>' for linea in sala1) + '</template>')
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
