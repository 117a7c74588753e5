#!/usr/bin/python3
# La página en sus dos lenguas, en un Chromium sin pantalla: cuál elige al
# abrirse (la dirección, lo que eligió el jugador, las lenguas del
# navegador), el enlace de la barra que cambia de lengua sin perder la
# partida, que en inglés no quede ningún texto castellano de la página, los
# avisos de arranque en inglés, el aviso sin JavaScript en cada lengua, el
# inglés sin red, y la página en inglés en el escritorio y en un móvil sin
# nada cortado (con capturas).
#
# Uso: /usr/bin/python3 idiomas.py --sitio build-web/sitio --capturas build-web/capturas [Clase...]
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po"))
import comun  # noqa: E402
from comun import Pagina  # noqa: E402
from comprobar import leer_po  # noqa: E402

ARGS = None

# --- Lo que la página tiene que enseñar en cada lengua -----------------------

SALA1 = {"es": "- LA CHURRERÍA.", "en": "- THE CHURRO SHOP."}
OBJETOS = {"es": "OBJETOS ", "en": "INVENTORY"}
# El enlace de la barra: a qué lengua lleva y con qué nombre.
ENLACE = {"es": ("en", "English"), "en": ("es", "Español")}
COGIDO = "Vale, he cogido un churro"
SALA2_INGLES = "- IN THE STREET."
SIN_WASM_INGLES = ("The game could not be loaded: the file zarpon.wasm is missing from the server. "
                   "If the game is being published right now, try again in a little while.")


def setUpModule():
    comun.abrir_compartidos(ARGS.sitio, ARGS.capturas)


def tearDownModule():
    comun.cerrar_compartidos()


# El cartel del título y la ayuda de cada lengua.
DIBUJOS = {
    "es": ["img/titulo.webp", "img/ayuda.webp"],
    "en": ["img/titulo-en.webp", "img/ayuda-en.webp"],
}


class EnLengua(Pagina):
    """Lo que se mira de la página en una lengua."""

    def lengua(self):
        return self.js("return document.documentElement.lang")

    def en_lengua(self, lengua, donde):
        self.assertEqual(self.lengua(), lengua, donde)
        self.assertEqual(self.js("return document.getElementById('Command3').textContent"), OBJETOS[lengua], donde)
        enlace = self.el("Idioma")
        otra, nombre = ENLACE[lengua]
        self.assertEqual((enlace.text, enlace.get_attribute("lang"), enlace.get_attribute("hreflang")),
                         (nombre, otra, otra), donde)
        # El cartel del título y la ayuda, los de la lengua.
        self.assertEqual(self.js("return ['Image2', 'Image3'].map(i => document.getElementById(i).getAttribute('src'))"),
                         DIBUJOS[lengua], donde)

    def titulo_a_la_vista(self):
        return self.js("var i = document.getElementById('Image2'); return i.complete && i.naturalWidth == 300")

    def abrir_limpia(self, sufijo="", guardado=None):
        """La página con el almacén vacío (o con esa lengua elegida antes)."""
        self.d.get(self.servidor_del_sitio.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        if guardado:
            self.js("localStorage.setItem('idioma', arguments[0])", guardado)
        self.abrir(self.servidor_del_sitio.url + sufijo)


class ConLenguas(EnLengua):
    """Las lenguas del navegador cambiadas en el de la batería (lo que
    navigator.languages dice), y devueltas al castellano al acabar."""

    def lenguas_del_navegador(self, lenguas):
        self.d.execute_cdp_cmd("Emulation.setUserAgentOverride",
                               {"userAgent": self.js("return navigator.userAgent"), "acceptLanguage": lenguas})

    def tearDown(self):
        self.lenguas_del_navegador("es")


class PorElNavegador(ConLenguas):
    # Las lenguas del navegador, por orden: gana la primera que sea inglés o
    # castellano; si no hay ninguna, castellano.
    CASOS = [
        ("ingles_de_eeuu", "en-US,en", "en"),
        ("ingles_britanico_antes_que_castellano", "en-GB,es", "en"),
        ("castellano", "es-ES,es", "es"),
        ("castellano_antes_que_ingles", "es,en", "es"),
        ("frances_solo", "fr-FR,fr", "es"),
        ("frances_y_despues_ingles", "fr-FR,en-US", "en"),
    ]

    def test_la_primera_del_juego_gana(self):
        for nombre, lenguas, esperada in self.CASOS:
            with self.subTest(nombre):
                self.lenguas_del_navegador(lenguas)
                self.abrir_limpia()
                self.assertEqual(self.js("return navigator.languages.join(',')"), lenguas)
                self.en_lengua(esperada, nombre)
                self.assertEqual(self.lista()[0], SALA1[esperada], nombre)


class ChromiumEnIngles(EnLengua):
    """Un Chromium de verdad en inglés (--lang=en-US y sus lenguas de
    páginas): la página sale en inglés, rótulos incluidos."""

    def setUp(self):
        self.d = comun.abrir_chromium(comun.perfil_nuevo(), lengua="en-US,en")

    def tearDown(self):
        self._d.quit()

    def test_en_ingles(self):
        self.abrir_limpia()
        self.en_lengua("en", "Chromium en inglés")
        self.assertEqual(self.lista()[0], SALA1["en"])
        self.assertEqual(self.el("Command1").text, "DESCRIPTION")
        self.assertEqual(self.el("Acercade").text, "Help")
        self.assertEqual(self.el("Guardar").get_attribute("aria-description"), "Saves the game in this browser.")
        # El título en inglés, sin haber bajado el del castellano.
        self.esperar(self.titulo_a_la_vista, "no se ve el título")
        self.assertTrue(self.js("return document.getElementById('Image2').currentSrc").endswith("/img/titulo-en.webp"))
        bajados = self.js("return performance.getEntriesByType('resource').map(r => new URL(r.name).pathname)")
        self.assertEqual([b for b in bajados if b.endswith(("/titulo.webp", "/titulo@2x.webp"))], [], bajados)


class PorLaDireccion(ConLenguas):
    # La dirección manda sobre lo elegido antes, y lo elegido antes sobre el
    # navegador.
    CASOS = [
        ("direccion_en_sobre_navegador_es", "es-ES", "?idioma=en", None, "en"),
        ("direccion_es_sobre_navegador_en", "en-US", "?idioma=es", None, "es"),
        ("direccion_en_sobre_elegido_es", "es-ES", "?idioma=en", "es", "en"),
        ("elegido_es_sobre_navegador_en", "en-US", "", "es", "es"),
        ("elegido_en_sobre_navegador_es", "es-ES", "", "en", "en"),
        ("direccion_que_no_vale", "es-ES", "?idioma=fr", None, "es"),
    ]

    def test_direccion_elegido_navegador(self):
        for nombre, navegador, sufijo, guardado, esperada in self.CASOS:
            with self.subTest(nombre):
                self.lenguas_del_navegador(navegador)
                self.abrir_limpia(sufijo, guardado)
                self.en_lengua(esperada, nombre)
                self.assertEqual(self.lista()[0], SALA1[esperada], nombre)
                # Nada de esto lo eligió el jugador en la página: no se apunta.
                self.assertEqual(self.js("return localStorage.getItem('idioma')"), guardado, nombre)


class Enlace(EnLengua):
    def test_cambia_sin_perder_la_partida(self):
        self.abrir_limpia()
        self.en_lengua("es", "al abrir")
        self.orden("coger churro")
        self.assertEqual(self.lista()[-1], COGIDO)
        sesion = self.js("return localStorage.getItem('zarpon.sesion')")
        self.assertTrue(sesion)

        self.pulsar("Idioma")
        self.esperar(lambda: self.lengua() == "en", "el enlace no pasa al inglés")
        self.en_lengua("en", "tras el enlace")
        # Sin recargar: la lista pasa en el acto al inglés (la sala otra vez),
        # lo dicho sigue en la transcripción, en castellano, y la caja, lista.
        self.esperar(lambda: self.lista()[:1] == [SALA1["en"]], "la lista no pasa al inglés")
        self.assertIn(COGIDO, self.transcripcion())
        self.assertFalse(self.el("Text1").get_attribute("disabled"))
        self.assertEqual(self.js("return localStorage.getItem('idioma')"), "en")
        self.assertEqual(self.js("return location.search"), "")
        # El churro sigue en la mano: el policía deja pasar... en inglés.
        self.orden("door")
        # Cada línea de la transcripción, con la lengua en que se dijo.
        lenguas = self.d.execute_async_script(
            "var listo = arguments[0];"
            "var leer = () => listo([...document.querySelectorAll('#TextoTranscripcion > li')]"
            "    .map(l => [l.textContent, l.lang]));"
            "requestAnimationFrame(() => setTimeout(leer, 0));")
        self.assertIn([COGIDO, "es"], lenguas)
        self.assertIn(["> coger churro", "es"], lenguas)
        self.assertIn(["> door", "en"], lenguas)
        self.assertIn([SALA2_INGLES, "en"], lenguas)
        self.assertEqual(lenguas[0], [SALA1["es"], "es"])
        self.assertEqual(self.lista()[0], SALA2_INGLES)
        self.assertEqual(self.el("Command3").get_attribute("aria-label"), "INVENTORY")
        self.assertEqual(self.el("Text1").get_attribute("aria-label"), "Command")

        # Al recargar: inglés (lo elegido), la sala 2 y la transcripción entera.
        self.abrir(self.servidor_del_sitio.url)
        self.en_lengua("en", "al recargar")
        self.assertEqual(self.lista()[0], SALA2_INGLES)
        transcripcion = self.transcripcion()
        self.assertIn(COGIDO, transcripcion)
        self.assertIn("> door", transcripcion)
        self.assertIn(SALA2_INGLES, transcripcion)

        # Y de vuelta al castellano: la partida sigue, el botón contesta en él.
        self.pulsar("Idioma")
        self.esperar(lambda: self.lengua() == "es", "el enlace no vuelve al castellano")
        self.en_lengua("es", "de vuelta")
        self.pulsar("Command3")
        self.assertIn("- Llaves del coche", self.lista())
        self.assertEqual(self.js("return localStorage.getItem('idioma')"), "es")

    def test_con_la_lengua_en_la_direccion(self):
        # La dirección pasa a pedir la lengua nueva: recargar no deshace el
        # cambio. Volver a jugar se queda en ella.
        self.abrir_limpia("?idioma=es")
        self.pulsar("Idioma")
        self.esperar(lambda: self.lengua() == "en", "el enlace no pasa al inglés")
        self.assertEqual(self.js("return location.search"), "?idioma=en")
        self.assertTrue(self.el("VolverAJugar").get_attribute("href").endswith("/?idioma=en"))
        self.abrir(self.d.current_url)
        self.en_lengua("en", "al recargar")

    def test_es_un_enlace_de_verdad(self):
        # Sin el juego (antes de que arranque), el enlace lleva a la
        # dirección con la otra lengua; con él, cambia también el manifiesto.
        self.abrir_limpia()
        self.assertEqual(self.el("Idioma").get_attribute("href"), self.servidor_del_sitio.url + "?idioma=en")
        self.assertEqual(self.js("return document.querySelector('link[rel=manifest]').getAttribute('href')"),
                         "manifest.webmanifest")
        self.pulsar("Idioma")
        self.esperar(lambda: self.lengua() == "en", "el enlace no pasa al inglés")
        self.assertEqual(self.js("return document.querySelector('link[rel=manifest]').getAttribute('href')"),
                         "manifest.en.webmanifest")


class TodoEnIngles(EnLengua):
    """En inglés no queda a la vista ni para el lector de pantalla ningún texto
    castellano de los que el catálogo traduce: ni en Form1, ni en la barra, ni
    en las ventanas, ni en la transcripción."""

    TEXTOS = r"""
        var textos = [];
        var andar = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_ELEMENT);
        for (var e = andar.currentNode; e; e = andar.nextNode()) {
            if (e.closest('noscript')) continue;
            for (var nodo of e.childNodes)
                if (nodo.nodeType === 3 && nodo.textContent.trim()) textos.push([e.id || e.tagName, nodo.textContent]);
            for (var a of ['alt', 'aria-label', 'aria-description', 'title', 'content'])
                if (e.hasAttribute(a)) textos.push([(e.id || e.tagName) + ' ' + a, e.getAttribute(a)]);
        }
        return textos;"""

    def test_ningun_texto_castellano(self):
        ruta = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po", "en.po")
        castellanos = {m["id"] for m in leer_po(ruta) if m["id"] and m["str"] and m["str"] != m["id"]}
        self.abrir_limpia("?idioma=en")
        self.orden("coger churro")
        self.pulsar("Command2")
        vistos = self.js(self.TEXTOS)
        self.assertGreater(len(vistos), 40)
        quedan = [(donde, texto) for donde, texto in vistos
                  if " ".join(texto.split()) in castellanos or texto in castellanos]
        self.assertEqual(quedan, [])
        self.assertEqual(self.js("return document.getElementById('Image3').alt.split(' ')[0]"), "This")


class Arranque(EnLengua):
    """Los avisos de antes de que corra el juego, en inglés."""

    def setUp(self):
        self.propio = comun.Servidor(ARGS.sitio)

    def tearDown(self):
        self.propio.apagar()

    @property
    def servidor_del_sitio(self):
        return self.propio

    def test_falta_el_wasm(self):
        self.propio.fallos["/zarpon.wasm"] = "falta"
        self.d.get(self.propio.url + "?idioma=en")
        self.esperar(lambda: self.el("Fallo").is_displayed(), "no dice que falta zarpon.wasm", 30)
        self.assertEqual(self.el("FalloTexto").text, SIN_WASM_INGLES)
        self.assertEqual(self.lengua(), "en")
        # Lo demás se queda como estaba: sin textos a medio esconder.
        self.assertTrue(self.el("Partidas").is_displayed())


class SinJavaScript(EnLengua):
    """Sin JavaScript la página no elige lengua: el aviso va en todas."""

    def test_el_aviso_en_cada_lengua(self):
        catalogo = leer_po(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po", "en.po"))
        aviso = "El Zarpón necesita JavaScript y WebAssembly para jugar."
        ingles = next(m["str"] for m in catalogo if m["id"] == aviso)
        self.d.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.d.get(self.servidor_del_sitio.url + "?idioma=en")
            parrafo = self.d.find_element(By.CSS_SELECTOR, "noscript p")
            self.assertTrue(parrafo.is_displayed())
            self.assertEqual(parrafo.text, aviso + " " + ingles)
            self.assertEqual(parrafo.find_element(By.CSS_SELECTOR, "span").get_attribute("lang"), "en")
        finally:
            self.d.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})


class SinRed(EnLengua):
    """Con su propio servidor, que apaga: quien sólo ha jugado en castellano
    puede pasar al inglés sin red, y la página en inglés arranca sin red."""

    def setUp(self):
        self.propio = comun.Servidor(ARGS.sitio)

    def tearDown(self):
        self.propio.apagar()

    @property
    def servidor_del_sitio(self):
        return self.propio

    def test_ingles_sin_red(self):
        self.abrir_limpia("?idioma=es")
        self.assertTrue(self.d.execute_async_script(
            "var listo = arguments[0];"
            "navigator.serviceWorker.ready.then(() => listo(true), () => listo(false));"))
        self.abrir(self.propio.url + "?idioma=es")
        self.esperar(lambda: self.js("return !!navigator.serviceWorker.controller"), "sin trabajador de servicio")
        self.dibujos_guardados("es")
        self.propio.apagar()
        self.abrir(self.propio.url + "?idioma=es")
        self.en_lengua("es", "sin red")
        self.pulsar("Idioma")
        self.esperar(lambda: self.lengua() == "en", "sin red no pasa al inglés")
        self.en_lengua("en", "sin red, tras el enlace")
        # Los dibujos del inglés no se guardaron: se ven los del castellano.
        self.esperar(self.titulo_a_la_vista, "sin red no se ve el título tras el enlace")
        self.orden("look")
        self.assertEqual(self.lista()[0], SALA1["en"])
        self.abrir(self.propio.url + "?idioma=en")
        self.en_lengua("en", "sin red, al recargar")
        self.assertEqual(self.lista()[0], SALA1["en"])
        self.esperar(self.titulo_a_la_vista, "sin red no se ve el título al recargar")
        manifiesto = self.d.execute_async_script(
            "var listo = arguments[0]; fetch('manifest.en.webmanifest').then(r => r.json()).then(listo, () => listo(null));")
        self.assertEqual(manifiesto["lang"], "en")


class Capturas(EnLengua):
    """La página en inglés, en el escritorio y en un móvil: ningún rótulo ni
    texto de Form1, de la barra o de las ventanas se sale de su sitio."""

    # Los controles cuyo texto tiene que caber en su caja.
    CORTADOS = r"""
        var cortados = [];
        document.querySelectorAll('#Form1 button, dialog[open] button, dialog[open] p, .barra button, .barra a')
            .forEach(function (e) {
                if (!e.offsetParent) return;
                if (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
                    cortados.push([e.id, e.textContent, e.scrollWidth, e.clientWidth, e.scrollHeight, e.clientHeight]);
            });
        return cortados;"""

    PANTALLAS = [
        ("escritorio", 1000, 800, 1, False),
        ("movil", 412, 915, 3, True),
    ]

    def tearDown(self):
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_nada_cortado(self):
        for nombre, ancho, alto, por_punto, movil in self.PANTALLAS:
            with self.subTest(nombre):
                self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": ancho, "height": alto, "deviceScaleFactor": por_punto,
                                        "mobile": movil})
                self.abrir_limpia("?idioma=en")
                self.orden("take churro")
                self.pulsar("Command2")
                self.assertEqual(self.js(self.CORTADOS), [], nombre)
                self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), ancho, nombre)
                self.capturar("ingles-%s" % nombre)
                self.js("document.getElementById('Partidas').scrollIntoView()")
                self.capturar("ingles-%s-barra" % nombre)
                # La ayuda, la suya: el dibujo a su densidad de píxeles.
                self.pulsar("Acercade")
                self.esperar(lambda: self.js("var i = document.getElementById('Image3');"
                                             "return i.complete && i.naturalWidth == 300"), "no se carga la ayuda")
                self.assertTrue(self.js("return document.getElementById('Image3').currentSrc").endswith(
                    "/img/ayuda-en.webp" if por_punto == 1 else "/img/ayuda-en@2x.webp"), nombre)
                self.js("document.getElementById('Image3').scrollIntoView()")
                self.capturar("ingles-%s-ayuda" % nombre)
                # La pregunta de la partida nueva, abierta.
                self.pulsar("NuevaPartida")
                self.esperar(lambda: self.js("return document.getElementById('Nueva').open"), "no se abre la pregunta")
                self.assertEqual(self.js(self.CORTADOS), [], nombre + ", con la pregunta")
                self.capturar("ingles-%s-pregunta" % nombre)
                self.pulsar("NuevaNo")
                # La despedida de Escape.
                self.el("Text1").send_keys(Keys.ESCAPE)
                self.esperar(lambda: self.js("return document.getElementById('Salir').open"), "no sale la despedida")
                self.assertEqual(self.el("SalirTexto").text, "Thanks for playing! Come back soon")
                self.assertEqual(self.js(self.CORTADOS), [], nombre + ", con la despedida")
                self.capturar("ingles-%s-despedida" % nombre)


def main():
    comun.principal(sys.modules[__name__])


if __name__ == "__main__":
    main()
