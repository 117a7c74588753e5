#!/usr/bin/env python3
"""Lo que la página necesita de un catálogo antes de que corra el juego.

Uso: textos_de_lengua.py CATALOGO.po CATALOGO.mo ESTATICO SALIDA

Escribe en la carpeta SALIDA, para la lengua del catálogo (la de su nombre:
en.po da «en»):

- <lengua>.mo.gzip: el catálogo compilado (el .mo de msgfmt), comprimido con
  gzip, tal como lo baja la página: menos de la mitad de bytes, y la página
  lo descomprime antes de dárselo al juego. Siempre los mismos bytes para el
  mismo .mo.
- <lengua>.json: los avisos de arranque.js en esa lengua, como un objeto
  {texto castellano: traducción}. La página los dice antes de que el juego
  arranque, o cuando no arranca.
- manifest.<lengua>.webmanifest: el manifiesto de la página con su nombre,
  su descripción y su lengua traducidos.

Lo demás de la página lo traduce el juego, con el catálogo compilado (.mo).
"""
import gzip
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'po'))
from comprobar import leer_po  # noqa: E402


def main():
    catalogo, mo, estatico, salida = sys.argv[1:5]
    lengua = os.path.splitext(os.path.basename(catalogo))[0]
    with open(mo, 'rb') as f:
        comprimido = gzip.compress(f.read(), 9, mtime=0)
    with open(os.path.join(salida, lengua + '.mo.gzip'), 'wb') as f:
        f.write(comprimido)
    mensajes = [m for m in leer_po(catalogo)
                if m['id'] and m['str'] and 'ctx' not in m and 'fuzzy' not in m['flags']]
    traducciones = {m['id']: m['str'] for m in mensajes}

    # Los de arranque.js, por el sitio del código que cita el catálogo.
    avisos = {m['id']: m['str'] for m in mensajes
              if any(r.startswith('web/estatico/arranque.js:') for r in m['refs'])}
    with open(os.path.join(salida, lengua + '.json'), 'w', encoding='utf-8') as f:
        json.dump(avisos, f, ensure_ascii=False, separators=(',', ':'))
        f.write('\n')

    with open(os.path.join(estatico, 'manifest.webmanifest'), encoding='utf-8') as f:
        manifiesto = json.load(f)
    for campo in ('name', 'short_name', 'description'):
        manifiesto[campo] = traducciones.get(manifiesto[campo], manifiesto[campo])
    manifiesto['lang'] = lengua
    with open(os.path.join(salida, 'manifest.%s.webmanifest' % lengua), 'w', encoding='utf-8') as f:
        json.dump(manifiesto, f, ensure_ascii=False, indent=2)
        f.write('\n')


if __name__ == '__main__':
    main()
