#!/usr/bin/env python3
"""po/comprobar.py pilla cada clase de fallo de un catálogo.

Uso: python3 comprobacion_prueba.py RAIZ

Cada caso copia po/ a una carpeta temporal, mete un fallo en la copia y
espera que comprobar.py salga con 1 y diga ese fallo. Sin fallo, la copia
pasa. (Que la plantilla es la que sale del juego lo mira otra prueba,
Catalogos.PlantillaAlDia.)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

RAIZ = None


def cambiar(texto, viejo, nuevo):
    assert texto.count(viejo) == 1, f'«{viejo[:60]}» está {texto.count(viejo)} veces'
    return texto.replace(viejo, nuevo)


class Comprobacion(unittest.TestCase):
    def setUp(self):
        self.copia = tempfile.mkdtemp(prefix='zarpon-po-')
        self.addCleanup(shutil.rmtree, self.copia)
        os.mkdir(os.path.join(self.copia, 'po'))
        for nombre in ('zarpon.pot', 'en.po', 'comprobar.py'):
            shutil.copy(os.path.join(RAIZ, 'po', nombre), os.path.join(self.copia, 'po', nombre))

    def editar(self, nombre, cambio):
        ruta = os.path.join(self.copia, 'po', nombre)
        with open(ruta, encoding='utf-8') as f:
            texto = f.read()
        with open(ruta, 'w', encoding='utf-8') as f:
            f.write(cambio(texto))

    def leer(self, nombre):
        with open(os.path.join(self.copia, 'po', nombre), encoding='utf-8') as f:
            return f.read()

    def comprobar(self):
        # Su propia carpeta de trabajo, HOME y XDG: msgfmt no lee ni escribe
        # nada de quien pasa las pruebas.
        casa = os.path.join(self.copia, 'casa')
        os.makedirs(casa, mode=0o700, exist_ok=True)
        entorno = dict(os.environ, HOME=casa, XDG_CONFIG_HOME=casa, XDG_DATA_HOME=casa,
                       XDG_STATE_HOME=casa, XDG_CACHE_HOME=casa, XDG_RUNTIME_DIR=casa)
        r = subprocess.run([sys.executable, '-B', os.path.join(self.copia, 'po', 'comprobar.py'), self.copia],
                           capture_output=True, text=True, cwd=self.copia, env=entorno)
        return r.returncode, r.stdout + r.stderr

    def falla_con(self, *trozos):
        codigo, salida = self.comprobar()
        self.assertEqual(codigo, 1, salida)
        for trozo in trozos:
            self.assertIn(trozo, salida)

    def test_sin_fallos_pasa(self):
        codigo, salida = self.comprobar()
        self.assertEqual((codigo, salida), (0, 'po: todo en orden\n'))

    def test_mensaje_sin_traducir(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgstr "Righto, I\'ve grabbed a churro."', 'msgstr ""'))
        self.falla_con('en.po:', 'sin traducir')

    def test_mensaje_fuzzy(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgid "Vale, he cogido un churro"',
                                               '#, fuzzy\nmsgid "Vale, he cogido un churro"'))
        self.falla_con('en.po:', 'marcado fuzzy')

    def test_falta_un_mensaje(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgid "Vale, he cogido un churro"\n'
                                                  'msgstr "Righto, I\'ve grabbed a churro."\n', ''))
        self.falla_con('en.po: no tiene los mismos mensajes que zarpon.pot')

    def test_linea_mas_ancha_que_la_sala(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgstr "Righto, I\'ve grabbed a churro."',
                                               'msgstr "' + 'x' * 91 + '"'))
        self.falla_con('línea de 91 caracteres (máximo 90)')

    def test_linea_mas_ancha_que_la_alcantarilla(self):
        # 88 caracteres caben en casi todas las salas, pero no en la alcantarilla.
        self.editar('en.po', lambda t: cambiar(t, '"- INSIDE THE SEWER.\\n"', '"' + 'x' * 88 + '\\n"'))
        self.falla_con('línea de 88 caracteres (máximo 87)')

    def test_rotulo_demasiado_largo(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgid "OBJETOS "\nmsgstr "INVENTORY"',
                                               'msgid "OBJETOS "\nmsgstr "INVENTORY LIST!!"'))
        self.falla_con('línea de 16 caracteres (máximo 15)')

    def test_patron_mal_escrito(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgid "COGER CHURRO"\nmsgstr "TAKE CHURRO"',
                                               'msgid "COGER CHURRO"\nmsgstr "take the churro"'))
        self.falla_con('patrón mal escrito')

    def test_patron_con_una_palabra_que_la_tabla_cambia(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgid "COGER CHURRO"\nmsgstr "TAKE CHURRO"',
                                               'msgid "COGER CHURRO"\nmsgstr "TAKE CHURRO|GET CHURRO"'))
        self.falla_con('el patrón usa GET')

    def test_vocabulario_con_un_boton_que_no_existe(self):
        self.editar('en.po', lambda t: cambiar(t, '"orden\\tI\\t[objetos]\\n"', '"orden\\tI\\t[inventario]\\n"'))
        self.falla_con('vocabulario', 'no hay ningún botón [inventario]')

    def test_vocabulario_con_una_entrada_mal_escrita(self):
        self.editar('en.po', lambda t: cambiar(t, '"palabra\\tN\\tNORTH\\n"', '"palabra N NORTH\\n"'))
        self.falla_con('vocabulario', 'mal escrita')

    def test_cabecera_sin_plural(self):
        self.editar('en.po', lambda t: cambiar(t, '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n', ''))
        self.falla_con('a la cabecera le falta', 'Plural-Forms')

    def test_traduccion_sin_su_placeholder(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgstr "zarpon-texto: I don\'t understand “%s”\\n"',
                                               'msgstr "zarpon-texto: I don\'t understand that\\n"'))
        self.falla_con('en.po:', 'no lleva los mismos %s')

    def test_linea_mas_ancha_que_la_ayuda(self):
        # El ancho sale del comentario de la plantilla: 77 en la ayuda.
        self.editar('en.po', lambda t: cambiar(t, '"- The INVENTORY button shows you what you\'re carrying.\\n"',
                                               '"' + 'x' * 78 + '\\n"'))
        self.falla_con('línea de 78 caracteres (máximo 77)')

    def test_msgfmt_rechaza_un_formato_roto(self):
        self.editar('en.po', lambda t: cambiar(t, 'msgstr "zarpon-texto: I don\'t understand “%s”\\n"',
                                               'msgstr "zarpon-texto: I don\'t understand “%d”\\n"'))
        self.falla_con('en.po: msgfmt --check')


def main():
    global RAIZ
    RAIZ = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)


if __name__ == '__main__':
    main()
