#!/usr/bin/env python3
"""Los textos de la página, de sus tablas, en cada sitio que los lleva.

Los textos castellanos de la página están en una sola tabla del código
(web/textos_de_la_pagina.h, con la de los botones): textos_node.cpp la
escribe en JSON (TEXTOS) y este guion los pone donde van, así que ningún
texto se escribe a mano en index.html, arranque.js ni el manifiesto. Las
traducciones salen del catálogo de cada lengua, cuya plantilla lee la misma
tabla.

Uso:
  textos.py pagina TEXTOS ORIGEN DESTINO CATALOGO.po...
      index.html con sus textos: cada elemento de la tabla (por su id), su
      texto o su atributo; y el aviso para quien no tiene JavaScript, en
      castellano y, detrás, en la lengua de cada catálogo (la de su nombre:
      en.po da «en»), cada una con su lang.
  textos.py arranque TEXTOS ORIGEN DESTINO
      arranque.js con sus avisos (MENSAJES) en castellano.
  textos.py manifiesto TEXTOS ORIGEN DESTINO
      el manifiesto con su nombre y su descripción en castellano.
  textos.py lengua TEXTOS CATALOGO.po CATALOGO.mo ORIGEN_MANIFIESTO SALIDA
      lo que la página necesita de otra lengua antes de que corra el juego,
      en la carpeta SALIDA: <lengua>.mo.gzip (el catálogo compilado,
      comprimido con gzip, siempre los mismos bytes para el mismo .mo),
      <lengua>.json (los avisos de arranque.js en esa lengua, como un objeto
      {texto castellano: traducción}) y manifest.<lengua>.webmanifest.

En ORIGEN, cada elemento de la tabla está sin ese texto (vacío, o sin ese
atributo): si ya lo lleva, es un fallo, porque estaría escrito dos veces.
"""
import gzip
import html
import html.parser
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'po'))
from comprobar import leer_po  # noqa: E402


def fallo(porque):
    sys.exit('textos.py: ' + porque)


def leer(ruta):
    with open(ruta, encoding='utf-8') as f:
        return f.read()


def escribir(ruta, texto):
    with open(ruta, 'w', encoding='utf-8') as f:
        f.write(texto)


def traducciones(catalogo):
    """{texto castellano: traducción} de los mensajes sin contexto ya
    traducidos del catálogo."""
    return {m['id']: m['str'] for m in leer_po(catalogo)
            if m['id'] and m.get('str') and 'ctx' not in m and 'fuzzy' not in m['flags']}


class Etiquetas(html.parser.HTMLParser):
    """Dónde empieza y acaba cada etiqueta de apertura con id, sus atributos,
    y si el elemento está vacío (su cierre va justo detrás)."""

    def __init__(self, texto):
        super().__init__(convert_charrefs=False)
        self.texto = texto
        self.inicios = [0]
        for linea in texto.split('\n'):
            self.inicios.append(self.inicios[-1] + len(linea) + 1)
        self.por_id = {}
        self.feed(texto)
        self.close()

    def handle_starttag(self, etiqueta, atributos):
        atributos = dict(atributos)
        if 'id' not in atributos:
            return
        linea, columna = self.getpos()
        desde = self.inicios[linea - 1] + columna
        hasta = desde + len(self.get_starttag_text())
        vacio = self.texto.startswith('</%s>' % etiqueta, hasta)
        if atributos['id'] in self.por_id:
            fallo('dos elementos con el id %s' % atributos['id'])
        self.por_id[atributos['id']] = (hasta, atributos, vacio)


def pagina(textos, origen, destino, catalogos):
    texto = leer(origen)
    etiquetas = Etiquetas(texto).por_id
    # Lo último que se dice de un elemento es lo que vale, como al ponerlos.
    puestos = {}
    for e in textos['elementos']:
        puestos[(e['id'], e['atributo'])] = e['texto']
    aviso = html.escape(textos['sinGuion'], quote=False)
    for catalogo in catalogos:
        lengua = os.path.splitext(os.path.basename(catalogo))[0]
        traducido = traducciones(catalogo).get(textos['sinGuion'])
        if traducido is None:
            fallo('%s no traduce «%s»' % (catalogo, textos['sinGuion']))
        aviso += ' <span lang="%s">%s</span>' % (lengua, html.escape(traducido, quote=False))
    # Los cambios, de atrás adelante para que no se muevan los sitios.
    cambios = []
    for (id_, atributo), valor in puestos.items():
        if id_ not in etiquetas:
            fallo('%s no tiene ningún elemento %s' % (origen, id_))
        hasta, atributos, vacio = etiquetas[id_]
        if atributo is None:
            if not vacio:
                fallo('en %s, el elemento %s ya tiene texto' % (origen, id_))
            cambios.append((hasta, html.escape(valor, quote=False)))
        else:
            if atributo in atributos:
                fallo('en %s, el elemento %s ya tiene %s' % (origen, id_, atributo))
            # Antes del «>» de la etiqueta.
            cambios.append((hasta - 1, ' %s="%s"' % (atributo, html.escape(valor))))
    hasta, _, vacio = etiquetas.get('SinGuion', (None, None, False))
    if hasta is None or not vacio:
        fallo('%s no tiene su <p id="SinGuion"> vacío' % origen)
    cambios.append((hasta, aviso))
    for sitio, puesto in sorted(cambios, key=lambda c: c[0], reverse=True):
        texto = texto[:sitio] + puesto + texto[sitio:]
    escribir(destino, texto)


MENSAJES = 'var MENSAJES = {};'


def arranque(textos, origen, destino):
    texto = leer(origen)
    if texto.count(MENSAJES) != 1:
        fallo('%s no tiene su «%s»' % (origen, MENSAJES))
    avisos = json.dumps(textos['avisos'], ensure_ascii=False, separators=(',', ':'))
    escribir(destino, texto.replace(MENSAJES, 'var MENSAJES = %s;' % avisos))


def manifiesto(textos, origen, destino, lengua=None, traducidas=None):
    datos = json.loads(leer(origen))
    for campo, valor in textos['manifiesto'].items():
        if campo in datos:
            fallo('%s ya tiene %s' % (origen, campo))
        datos[campo] = (traducidas or {}).get(valor, valor)
    if lengua:
        datos['lang'] = lengua
    # Los campos del nombre y la descripción, los primeros, como se leen.
    orden = list(textos['manifiesto']) + [c for c in datos if c not in textos['manifiesto']]
    escribir(destino, json.dumps({c: datos[c] for c in orden}, ensure_ascii=False, indent=2) + '\n')


def otra_lengua(textos, catalogo, mo, origen_manifiesto, salida):
    lengua = os.path.splitext(os.path.basename(catalogo))[0]
    with open(mo, 'rb') as f:
        comprimido = gzip.compress(f.read(), 9, mtime=0)
    with open(os.path.join(salida, lengua + '.mo.gzip'), 'wb') as f:
        f.write(comprimido)
    traducidas = traducciones(catalogo)
    avisos = {}
    for texto in textos['avisos'].values():
        if texto not in traducidas:
            fallo('%s no traduce «%s»' % (catalogo, texto))
        avisos[texto] = traducidas[texto]
    escribir(os.path.join(salida, lengua + '.json'),
             json.dumps(avisos, ensure_ascii=False, separators=(',', ':')) + '\n')
    manifiesto(textos, origen_manifiesto, os.path.join(salida, 'manifest.%s.webmanifest' % lengua), lengua, traducidas)


def main():
    if len(sys.argv) < 3:
        fallo('uso: textos.py pagina|arranque|manifiesto|lengua TEXTOS ...')
    que, textos = sys.argv[1], json.loads(leer(sys.argv[2]))
    resto = sys.argv[3:]
    if que == 'pagina' and len(resto) >= 2:
        pagina(textos, resto[0], resto[1], resto[2:])
    elif que == 'arranque' and len(resto) == 2:
        arranque(textos, *resto)
    elif que == 'manifiesto' and len(resto) == 2:
        manifiesto(textos, *resto)
    elif que == 'lengua' and len(resto) == 4:
        otra_lengua(textos, *resto)
    else:
        fallo('no entiendo: ' + ' '.join(sys.argv[1:]))


if __name__ == '__main__':
    main()
