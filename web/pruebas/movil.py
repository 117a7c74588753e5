#!/usr/bin/python3
# La página del juego en la pantalla de un móvil, en un Chromium sin pantalla
# que hace de teléfono: de pie (390 × 844 y 360 × 740), tumbado (844 × 390)
# y, como el tumbado, un escritorio al 200 % (640 × 400). Mira lo que ve y
# toca quien juega con el dedo: el tamaño de la letra, el de los botones,
# cuántas líneas de la lista se leen, que nada se salga por los lados, la
# caja de la orden con el teclado abierto, y el juego de principio a fin. En
# una ventana ancha la página sigue siendo la ventana de siempre. Sirve la
# carpeta del sitio y deja capturas como navegador.py, con las piezas de
# comun.py y los textos de navegador.py.
#
# Uso: /usr/bin/python3 movil.py --sitio build-web/sitio --capturas build-web/capturas
import glob
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comun  # noqa: E402
from navegador import (CAMINO_GANADOR, DERROTA_TITULAR, DISPOSICION, LETRAS, SALA1_LINEAS,  # noqa: E402
                       SALA1_PRINCIPIO, VICTORIA_TITULAR)
from selenium.webdriver.common.keys import Keys  # noqa: E402

ARGS = None

# Las pantallas: nombre (el de las capturas), ancho y alto en px CSS,
# píxeles por px, si es un móvil, cuántas líneas de la lista se leen por lo
# menos, y el alto que deja el teclado abierto.
PANTALLAS = [
    ("390x844", 390, 844, 3, True, 12, 450),
    ("360x740", 360, 740, 3, True, 12, 450),
    ("844x390", 844, 390, 3, True, 10, 200),
    ("640x400-escritorio", 640, 400, 2, False, 10, None),
]
BOTONES = ["Command3", "Command1", "Command2", "Cargar", "Guardar", "Acercade", "Command4"]
CAPTIONS = {
    "Command3": "OBJETOS ", "Command1": "DESCRIPCIÓN", "Command2": "SALIDAS ", "Command4": "Fin del juego",
    "Guardar": "Guardar Partida", "Cargar": "Cargar Partida", "Acercade": "Ayuda",
}
LETRA_MINIMA = 16.0
DEDO = 44.0

# Las líneas de la lista que se ven enteras dentro de su caja: cada renglón
# pintado cuenta una vez (una línea larga baja en varios).
LINEAS_A_LA_VISTA = """
var l = document.getElementById('List1'), r = l.getBoundingClientRect();
var arriba = r.top + l.clientTop, abajo = arriba + l.clientHeight, vistos = new Set();
for (var li of l.children) {
  var trozos = [li.getBoundingClientRect()];
  if (li.textContent) { var g = document.createRange(); g.selectNodeContents(li); trozos = [...g.getClientRects()]; }
  for (var t of trozos)
    if (t.top >= arriba - 0.5 && t.bottom <= abajo + 0.5) vistos.add(Math.round(t.top));
}
return vistos.size;"""

# Lo que se ve de la página: la ventana visual del navegador.
VISTA = "var v = window.visualViewport; return [v.offsetTop, v.offsetTop + v.height, v.width];"


# La letra del sitio va recortada: tiene que tener todo lo que el juego y la
# página escriben (sus textos, las partidas enteras de las transcripciones) y
# pesar poco.
RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEXTOS = ["src/mundo/*.cpp", "src/juego/*.cpp", "tests/transcripciones/*.txt", "web/estatico/index.html"]
# Estilo, sus ficheros (la cursiva, en dos: lo ASCII y lo demás) y ancho de
# la «A» en la letra entera, en unidades de 2048 por eme.
LETRAS_DEL_SITIO = [("Regular", ["Regular"], 1366), ("Bold", ["Bold"], 1479),
                    ("Italic", ["Italic", "Italic-resto"], 1366)]
BYTES_POR_LETRA = 40 * 1024


def setUpModule():
    comun.abrir_compartidos(ARGS.sitio, ARGS.capturas)


def tearDownModule():
    comun.cerrar_compartidos()


class Letra(unittest.TestCase):
    def test_caracteres_y_peso(self):
        from fontTools.ttLib import TTFont
        caracteres = set()
        for patron in TEXTOS:
            ficheros = glob.glob(os.path.join(RAIZ, patron))
            self.assertTrue(ficheros, patron)
            for f in ficheros:
                with open(f, encoding="utf-8") as texto:
                    caracteres |= {c for c in texto.read() if c >= " "}
        # Lo que se teclea en español también.
        caracteres |= set("ÁÉÍÓÚÜÑáéíóúüñ¿¡ºª€")
        for estilo, ficheros, ancho_a in LETRAS_DEL_SITIO:
            with self.subTest(letra=estilo):
                mapa = set()
                for fichero in ficheros:
                    ruta = os.path.join(ARGS.sitio, "letra", "LiberationSans-%s.woff2" % fichero)
                    self.assertLessEqual(os.path.getsize(ruta), BYTES_POR_LETRA)
                    letra = TTFont(ruta)
                    self.assertEqual(letra.flavor, "woff2")
                    mapa |= set(letra.getBestCmap())
                    # Las mismas medidas que la letra entera, que mide como Arial.
                    self.assertEqual((letra["head"].unitsPerEm, letra["hhea"].ascent, letra["hhea"].descent),
                                     (2048, 1854, -434))
                    if ord("A") in letra.getBestCmap():
                        self.assertEqual(letra["hmtx"]["A"][0], ancho_a)
                self.assertEqual(sorted(c for c in caracteres if ord(c) not in mapa), [])


class Movil(comun.Pagina):
    def setUp(self):
        self.pantalla = None

    def tearDown(self):
        self.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def poner_pantalla(self, ancho, alto, escala, movil):
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": ancho, "height": alto, "deviceScaleFactor": escala, "mobile": movil})
        self.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": movil, "maxTouchPoints": 5})

    def fotograma(self):
        # Dos fotogramas: el que aplica el cambio y el siguiente, ya pintado.
        self.d.execute_async_script("var listo = arguments[0];"
                                    "requestAnimationFrame(() => requestAnimationFrame(() => listo()));")

    def rect_pagina(self, id):
        return self.js("var r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return {l: r.left, t: r.top, r: r.right, b: r.bottom, w: r.width, h: r.height};", id)

    def letra(self, id):
        return float(self.js("return parseFloat(getComputedStyle(document.getElementById(arguments[0])).fontSize)", id))

    def sin_desborde(self, donde):
        ancho = self.js("return window.innerWidth")
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), ancho,
                             "%s: la página se sale por la derecha" % donde)

    def dentro_de_la_vista(self, id, donde):
        arriba, abajo, ancho = self.js(VISTA)
        r = self.rect_pagina(id)
        self.assertGreaterEqual(r["t"], arriba - 0.5, "%s: %s empieza por encima de lo que se ve" % (donde, id))
        self.assertLessEqual(r["b"], abajo + 0.5, "%s: %s acaba por debajo de lo que se ve" % (donde, id))
        self.assertGreaterEqual(r["l"], -0.5, "%s: %s se sale por la izquierda" % (donde, id))
        self.assertLessEqual(r["r"], ancho + 0.5, "%s: %s se sale por la derecha" % (donde, id))

    def tocar(self, id):
        """Un toque con el dedo en el centro del control."""
        r = self.rect_pagina(id)
        punto = [{"x": r["l"] + r["w"] / 2, "y": r["t"] + r["h"] / 2}]
        self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": punto})
        self.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def enlaces_de_abajo(self, donde):
        """Lo que se toca debajo del juego: a la vista, de 44 × 44 o más, sin salirse."""
        ancho = self.js("return window.innerWidth")
        tocables = self.js("""
            return [...document.querySelectorAll('main > :not(#Form1) :is(a, button, summary, select, input)')]
              .filter(e => e.getClientRects().length)
              .map(e => { var r = e.getBoundingClientRect(); return [e.id || e.textContent.trim(), r.left, r.right, r.width, r.height]; });""")
        self.assertTrue(tocables, donde + ": no hay enlaces debajo del juego")
        for nombre, izquierda, derecha, w, h in tocables:
            self.assertGreaterEqual(w, DEDO - 0.01, "%s: %s mide %.1f de ancho" % (donde, nombre, w))
            self.assertGreaterEqual(h, DEDO - 0.01, "%s: %s mide %.1f de alto" % (donde, nombre, h))
            self.assertGreaterEqual(izquierda, -0.5, "%s: %s se sale por la izquierda" % (donde, nombre))
            self.assertLessEqual(derecha, ancho + 0.5, "%s: %s se sale por la derecha" % (donde, nombre))

    # --- Las pruebas --------------------------------------------------------

    def test_disposicion(self):
        for nombre, ancho, alto, escala, movil, lineas, _ in PANTALLAS:
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                self.nueva_partida()
                self.assertEqual(len(self.lista()), SALA1_LINEAS)
                self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                # La letra que se lee y la que se escribe.
                for id in ("List1", "Text1"):
                    self.assertGreaterEqual(self.letra(id), LETRA_MINIMA, id)
                self.assertTrue(self.js("return document.fonts.check('17px \"Liberation Sans\"')"))
                # Cuántas líneas de la sala 1 se leen sin bajar.
                self.assertGreaterEqual(self.js(LINEAS_A_LA_VISTA), lineas)
                # La caja, justo debajo de la lista y a su ancho.
                lista, caja = self.rect_pagina("List1"), self.rect_pagina("Text1")
                self.assertGreaterEqual(caja["t"], lista["b"])
                self.assertLessEqual(caja["t"] - lista["b"], 16)
                self.assertAlmostEqual(caja["l"], lista["l"], delta=0.5)
                self.assertAlmostEqual(caja["w"], lista["w"], delta=0.5)
                # Los botones: con su texto, del tamaño de un dedo, enteros,
                # sin pisarse y en la primera pantalla; el dibujo, después.
                rects = {}
                for id in BOTONES:
                    r = rects[id] = self.rect_pagina(id)
                    self.assertEqual(self.js("return document.getElementById(arguments[0]).textContent", id),
                                     CAPTIONS[id])
                    self.assertGreaterEqual(r["w"], DEDO, id)
                    self.assertGreaterEqual(r["h"], DEDO, id)
                    self.assertLessEqual(r["b"], alto + 0.5, id + " no está en la primera pantalla")
                    self.assertLessEqual(self.js("var b = document.getElementById(arguments[0]);"
                                                 "return b.scrollWidth - b.clientWidth", id), 0, id + " no cabe")
                for a in BOTONES:
                    for b in BOTONES:
                        if a < b:
                            ra, rb = rects[a], rects[b]
                            pisan = ra["l"] < rb["r"] and rb["l"] < ra["r"] and ra["t"] < rb["b"] and rb["t"] < ra["b"]
                            self.assertFalse(pisan, "%s pisa a %s" % (a, b))
                self.assertLessEqual(caja["b"], alto + 0.5)
                self.assertGreaterEqual(self.rect_pagina("Image2")["t"], max(r["b"] for r in rects.values()))
                self.sin_desborde(nombre)
                self.enlaces_de_abajo(nombre)
                self.capturar("movil-%s-inicio" % nombre)
                # La página entera, bajando hasta el final.
                self.js("window.scrollTo(0, document.documentElement.scrollHeight)")
                self.fotograma()
                self.dentro_de_la_vista("Partidas", nombre)
                self.capturar("movil-%s-abajo" % nombre)

    def test_ayuda_entera(self):
        for nombre, ancho, alto, escala, movil, _, _ in PANTALLAS:
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                self.nueva_partida()
                self.orden("coger churro")
                self.pulsar("Acercade")
                self.assertEqual(self.visible(), ["Image3"])
                # Se baja sola hasta la ayuda, que se ve entera y a su tamaño.
                self.esperar(lambda: self.js("var r = document.getElementById('Image3').getBoundingClientRect();"
                                             "var v = window.visualViewport;"
                                             "return r.top >= v.offsetTop - 0.5 && r.bottom <= v.offsetTop + v.height + 0.5"),
                             "la ayuda no se ve entera")
                self.dentro_de_la_vista("Image3", nombre)
                self.assertEqual(self.rect_pagina("Image3")["w"], 304)
                self.esperar(lambda: self.js("var i = document.getElementById('Image3');"
                                             "return i.complete && i.naturalWidth == 300"), "no se carga la ayuda")
                self.assertTrue(self.js("return document.getElementById('Image3').currentSrc").endswith("/img/ayuda@2x.webp"))
                self.sin_desborde(nombre)
                self.capturar("movil-%s-ayuda" % nombre)

    def test_camino_ganador(self):
        for nombre, ancho, alto, escala, movil, _, _ in PANTALLAS[:3]:
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                self.nueva_partida()
                self.el("Text1").click()
                for o in CAMINO_GANADOR:
                    self.orden(o)
                    # Intro no se lleva el foco: el teclado sigue abierto.
                    self.assertEqual(self.foco(), "Text1", o)
                self.sin_desborde(nombre)
                self.capturar("movil-%s-acto-final" % nombre)
                self.orden("SALTAR")
                self.esperar(lambda: self.js("return document.getElementById('Form2').open"), "no se abre Form2")
                self.assertEqual(self.el("Form2Label1").text, VICTORIA_TITULAR)
                self.assertEqual(self.foco(), "Form2Command1")
                # La ventana cabe en la pantalla, se lee y su botón se toca;
                # el texto que no quepa de alto se baja dentro de ella.
                self.dentro_de_la_vista("Form2", nombre)
                self.assertGreaterEqual(self.letra("Form2Label2"), LETRA_MINIMA)
                self.dentro_de_la_vista("Form2Command1", nombre)
                boton = self.rect_pagina("Form2Command1")
                self.assertGreaterEqual(boton["h"], DEDO)
                self.assertGreaterEqual(boton["w"], DEDO)
                self.sin_desborde(nombre)
                self.capturar("movil-%s-victoria" % nombre)
                self.tocar("Form2Command1")
                self.esperar(self.acabada, "no acaba")
                self.enlaces_de_abajo(nombre + ", acabado")
                self.assertEqual(self.el("Otra").text, "El juego ha terminado. Volver a jugar")

    def test_derrota(self):
        for nombre, ancho, alto, escala, movil, _, _ in PANTALLAS[:3]:
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                # La sala 12 con el estado de quien llega a ella por el buen camino.
                self.nueva_partida(" 2  3  1  2  12  2  2  2  2\r\n")
                self.tocar("Cargar")
                self.assertEqual(self.lista()[0], "- ACTO FINAL")
                self.orden("correr hacia el coche")
                self.esperar(lambda: self.js("return document.getElementById('Form3').open"), "no se abre Form3")
                self.assertEqual(self.el("Form3Label1").text, DERROTA_TITULAR)
                self.dentro_de_la_vista("Form3", nombre)
                self.dentro_de_la_vista("Form3Command1", nombre)
                self.assertGreaterEqual(self.letra("Form3Label2"), LETRA_MINIMA)
                self.assertGreaterEqual(self.rect_pagina("Form3Command1")["h"], DEDO)
                self.sin_desborde(nombre)
                self.capturar("movil-%s-derrota" % nombre)
                self.js("localStorage.clear()")
                self.tocar("Form3Command1")
                self.esperar(self.acabada, "no acaba")

    def test_despedida(self):
        for nombre, ancho, alto, escala, movil, _, _ in PANTALLAS[:3]:
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                self.nueva_partida()
                self.el("Text1").send_keys(Keys.ESCAPE)
                self.esperar(lambda: self.js("return document.getElementById('Salir').open"), "no sale la despedida")
                self.dentro_de_la_vista("Salir", nombre)
                self.assertGreaterEqual(self.letra("SalirTexto"), LETRA_MINIMA)
                ok = self.rect_pagina("SalirOK")
                self.assertGreaterEqual(ok["h"], DEDO)
                self.assertGreaterEqual(ok["w"], DEDO)
                self.capturar("movil-%s-despedida" % nombre)
                self.tocar("SalirOK")
                self.esperar(self.acabada, "no acaba")

    def test_teclado_abierto(self):
        for nombre, ancho, alto, escala, movil, _, con_teclado in PANTALLAS:
            if con_teclado is None:
                continue
            with self.subTest(pantalla=nombre):
                self.poner_pantalla(ancho, alto, escala, movil)
                self.nueva_partida()
                # Quien ha leído la sala 1 hasta el final toca la caja...
                self.js("var l = document.getElementById('List1'); l.scrollTop = l.scrollHeight")
                self.tocar("Text1")
                self.assertEqual(self.foco(), "Text1")
                # ...y el teclado se come el resto de la pantalla.
                self.poner_pantalla(ancho, con_teclado, escala, movil)
                self.fotograma()
                self.assertEqual(self.foco(), "Text1")
                self.dentro_de_la_vista("Text1", nombre)
                self.ultima_linea_a_la_vista(nombre)
                self.sin_desborde(nombre)
                self.capturar("movil-%s-teclado" % nombre)
                # Se juega con el teclado abierto: la respuesta y la caja, a
                # la vista, y un botón tocado no cierra el teclado.
                self.orden("coger churro")
                self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
                self.assertEqual(self.foco(), "Text1")
                self.dentro_de_la_vista("Text1", nombre)
                self.ultima_linea_a_la_vista(nombre)
                self.js("document.getElementById('Command3').scrollIntoView({block: 'nearest'})")
                self.tocar("Command3")
                self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
                self.assertEqual(self.foco(), "Text1")
                # Al cerrarse el teclado sigue abajo lo que se leía abajo.
                self.poner_pantalla(ancho, alto, escala, movil)
                self.fotograma()
                self.ultima_linea_a_la_vista(nombre + ", sin teclado")

    def ultima_linea_a_la_vista(self, donde):
        ultima = self.js("""
            var l = document.getElementById('List1'), li = l.lastElementChild, r = li.getBoundingClientRect();
            var c = l.getBoundingClientRect(), v = window.visualViewport;
            var arriba = Math.max(c.top + l.clientTop, v.offsetTop);
            var abajo = Math.min(c.top + l.clientTop + l.clientHeight, v.offsetTop + v.height);
            return [r.top, r.bottom, arriba, abajo];""")
        self.assertGreaterEqual(ultima[0], ultima[2] - 0.5, donde + ": la última línea no se ve")
        self.assertLessEqual(ultima[1], ultima[3] + 0.5, donde + ": la última línea no se ve")

    def test_frases_seguidas(self):
        # Las líneas de la sala 1 vienen partidas a 90 caracteres; en el
        # móvil, la que sigue la frase de la anterior empieza en su mismo
        # renglón, y las demás en uno nuevo. El texto de cada una no cambia.
        casos = [
            # línea de la sala 1, empieza con, sigue a la anterior
            (2, "Un malvado con aires", False),
            (3, "detalles por la", True),
            (4, "que El Zarpón", True),
            (5, "los 1500 €", True),
            (6, "Lo que no sabe", False),
            (7, "la capa y las mallas", True),
            (8, "Has ido directo", False),
            (13, "tendrás que salir", True),
        ]
        self.poner_pantalla(390, 844, 3, True)
        self.nueva_partida()
        lista = self.lista()
        for n, principio, sigue in casos:
            with self.subTest(linea=n):
                self.assertTrue(lista[n].startswith(principio), lista[n])
                # Dónde acaba la anterior, dónde empieza esta y cuánto mide su
                # primera palabra con el blanco de delante.
                anterior, esta, palabra, derecha = self.js("""
                    var li = document.querySelectorAll('#List1 > li'), g = document.createRange();
                    var l = document.getElementById('List1'), s = getComputedStyle(l);
                    var derecha = l.getBoundingClientRect().left + l.clientLeft + l.clientWidth - parseFloat(s.paddingRight);
                    var previa = li[arguments[0] - 1].textContent ? li[arguments[0] - 1] : li[arguments[0] - 2];
                    g.selectNodeContents(previa); var r = g.getClientRects(), anterior = r[r.length - 1];
                    g.selectNodeContents(li[arguments[0]]); var esta = g.getClientRects()[0];
                    var texto = li[arguments[0]].firstChild, fin = texto.data.indexOf(' ');
                    g.setStart(texto, 0); g.setEnd(texto, fin < 0 ? texto.data.length : fin);
                    var blanco = document.createElement('span'); blanco.textContent = ' '; l.appendChild(blanco);
                    var ancho = g.getBoundingClientRect().width + blanco.getBoundingClientRect().width; blanco.remove();
                    return [{top: anterior.top, bottom: anterior.bottom, right: anterior.right},
                            {top: esta.top, left: esta.left}, ancho, derecha];""", n)
                if sigue:
                    # En el mismo renglón, o en el siguiente si no cabía.
                    mismo = abs(esta["top"] - anterior["top"]) < 1
                    self.assertTrue(mismo or anterior["right"] + palabra > derecha + 0.5,
                                    "baja de renglón sin hacer falta: %s %s %s %s" % (anterior, esta, palabra, derecha))
                else:
                    self.assertGreaterEqual(esta["top"], anterior["bottom"] - 0.5, "no empieza renglón")
        # Entre el título y el texto, un renglón en blanco.
        self.assertEqual(lista[1], "")
        titulo, texto = self.js("""
            var li = document.querySelectorAll('#List1 > li');
            return [li[0].getBoundingClientRect().top, li[2].getBoundingClientRect().top];""")
        renglon = float(self.js("return parseFloat(getComputedStyle(document.getElementById('List1')).lineHeight)"))
        self.assertAlmostEqual(texto - titulo, 2 * renglon, delta=1)

    def test_boton_tocado_sin_teclado(self):
        # Sin el teclado abierto, un toque en un botón es un clic de siempre.
        self.poner_pantalla(390, 844, 3, True)
        self.nueva_partida()
        self.tocar("Command2")
        self.assertEqual(self.lista(), ["La única salida es la PUERTA, que da a la calle."])
        self.assertEqual(self.foco(), "Command2")

    def test_escritorio_sin_cambios(self):
        self.poner_pantalla(1000, 800, 1, False)
        self.nueva_partida()
        for id, esperado in DISPOSICION.items():
            with self.subTest(control=id):
                self.assertCasi(self.rect(id), esperado, id)
        for id, (texto, tamano, grueso, estilo) in LETRAS.items():
            with self.subTest(letra=id):
                s = self.js("var s = getComputedStyle(document.getElementById(arguments[0]));"
                            "return [s.fontSize, s.fontWeight, s.fontStyle, s.whiteSpace]", id)
                self.assertEqual(s[:3], [tamano, grueso, estilo])
        # La lista: once píxeles y catorce de renglón, sin partir las líneas.
        self.assertEqual(self.js("return getComputedStyle(document.querySelector('#List1 li')).whiteSpace"), "pre")
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('List1')).lineHeight"), "14px")
        self.assertIn("/img/fondo.webp", self.js("return getComputedStyle(document.getElementById('Form1')).backgroundImage"))
        # Un clic con el ratón se lleva el foco, como siempre.
        self.el("Text1").click()
        self.pulsar("Command3")
        self.assertEqual(self.foco(), "Command3")
        self.capturar("movil-1000x800-escritorio")


def main():
    comun.principal(sys.modules[__name__])


if __name__ == "__main__":
    main()
