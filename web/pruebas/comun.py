#!/usr/bin/python3
# Lo que comparten las pruebas de la página en Chromium (navegador.py,
# movil.py, servidor.py) y las medidas de bench/medir-web.py: el servidor de
# una carpeta en 127.0.0.1, el arranque de Chromium sin pantalla, las piezas
# para jugar en la página desde una prueba y la forma de correr una de esas
# baterías, que reúne sus clases sola y falla si corre menos de las que hay
# escritas.
#
# Solo, comprueba sin abrir ningún navegador que cada batería que se le dé
# reúne todas las clases de pruebas que tiene escritas:
#   /usr/bin/python3 comun.py --comprobar navegador.py movil.py servidor.py
import argparse
import ast
import collections
import functools
import http.server
import os
import shutil
import socket
import sys
import tempfile
import threading
import types
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Sin pantalla, como root, y sin nada que salga a la red por su cuenta.
BANDERAS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync"]


# --- El servidor --------------------------------------------------------------

class Servidor:
    """Una carpeta servida en 127.0.0.1, en un puerto libre, con las cabeceras
    de caché que se le digan (por omisión, como un servidor de páginas
    corriente: que el navegador pregunte antes de usar lo que tiene guardado)
    y fallos a propósito en los ficheros que se le digan: 'falta' (404),
    'vacia' (cierra sin responder), 'cortada' (manda la mitad y cierra) o
    'colgada' (manda la mitad y el resto cuando se suelte). Cuenta lo que
    sirve: los bytes de cada fichero la primera vez y en total."""

    def __init__(self, raiz, cache="no-cache"):
        self.raiz = raiz
        self.cache = cache
        self.cabeceras = {}
        self.fallos = {}
        self.soltar = threading.Event()
        self.primera = {}
        self.bytes = {}
        # Cuántas veces se ha mandado entero cada fichero, por su camino en la
        # carpeta (la página, por index.html): un 304 no manda nada.
        self.bajados = collections.Counter()
        # Cuántas veces se ha pedido cada camino, se sirviera o no.
        self.pedidos = collections.Counter()
        self.cerrojo = threading.Lock()
        servidor = self

        class Manejador(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def handle(self):
                # El navegador corta lo que ya no quiere (al cambiar de página).
                try:
                    super().handle()
                except (BrokenPipeError, ConnectionResetError):
                    pass

            def end_headers(self):
                if servidor.cache:
                    self.send_header("Cache-Control", servidor.cache)
                for nombre, valor in servidor.cabeceras.items():
                    self.send_header(nombre, valor)
                super().end_headers()

            def copyfile(self, origen, destino):
                datos = origen.read()
                destino.write(datos)
                ruta = urllib.parse.urlsplit(self.path).path
                servidor.bytes[ruta] = servidor.bytes.get(ruta, 0) + len(datos)
                servidor.primera.setdefault(ruta, len(datos))
                fichero = os.path.relpath(self.translate_path(self.path), servidor.raiz)
                if os.path.isdir(os.path.join(servidor.raiz, fichero)):
                    fichero = os.path.normpath(os.path.join(fichero, "index.html"))
                with servidor.cerrojo:
                    servidor.bajados[fichero] += 1

            def do_HEAD(self):
                if not self.fallar():
                    super().do_HEAD()

            def do_GET(self):
                with servidor.cerrojo:
                    servidor.pedidos[urllib.parse.urlsplit(self.path).path] += 1
                if not self.fallar():
                    super().do_GET()

            def fallar(self):
                ruta = urllib.parse.urlsplit(self.path).path
                fallo = servidor.fallos.get(ruta)
                if fallo == "falta":
                    self.send_error(404)
                elif fallo == "vacia":
                    self.close_connection = True
                elif fallo in ("colgada", "cortada") and self.command == "GET":
                    with open(self.translate_path(self.path), "rb") as f:
                        datos = f.read()
                    self.send_response(200)
                    self.send_header("Content-Type", self.guess_type(ruta))
                    self.send_header("Content-Length", str(len(datos)))
                    self.end_headers()
                    self.wfile.write(datos[:len(datos) // 2])
                    self.wfile.flush()
                    if fallo == "colgada":
                        # El resto, cuando se suelte.
                        servidor.soltar.wait()
                        self.wfile.write(datos[len(datos) // 2:])
                    else:
                        self.connection.shutdown(socket.SHUT_RDWR)
                        self.close_connection = True
                else:
                    return False
                return True

        self.http = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Manejador, directory=raiz))
        self.hilo = threading.Thread(target=self.http.serve_forever, daemon=True)
        self.hilo.start()
        self.url = "http://127.0.0.1:%d/" % self.http.server_port

    def apagar(self):
        self.soltar.set()
        if self.http:
            self.http.shutdown()
            self.http.server_close()
            self.http = None


# --- El navegador -------------------------------------------------------------

def abrir_chromium(perfil, preferencias=None, consola=False, lengua="es"):
    """Un Chromium sin pantalla con su propio perfil en `perfil`, de 1000 × 800
    a un píxel por px. Con `consola`, guarda lo que la página escribe en la
    consola (para leerlo con get_log("browser")). `lengua`: las lenguas del
    navegador, por orden ("es", "fr-FR,en-US"): las de navigator.languages,
    con las que la página elige la suya."""
    opciones = webdriver.ChromeOptions()
    opciones.binary_location = CHROMIUM
    for a in BANDERAS + ["--user-data-dir=" + perfil, "--window-size=1000,800", "--force-device-scale-factor=1"]:
        opciones.add_argument(a)
    if lengua:
        # Sin pantalla, --lang no cambia navigator.languages: lo hace la
        # preferencia de las lenguas de las páginas.
        opciones.add_argument("--lang=" + lengua.split(",")[0])
        preferencias = dict(preferencias or {})
        preferencias.setdefault("intl.accept_languages", lengua)
    if preferencias:
        opciones.add_experimental_option("prefs", preferencias)
    if consola:
        opciones.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    d = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opciones)
    d.set_script_timeout(60)
    return d


def olvidar_origen(d, url):
    """Borra del navegador todo lo que guarda el origen de `url` (almacén,
    cachés, trabajadores de servicio) y su caché de HTTP: un servidor nuevo
    puede caer en el puerto de uno ya apagado."""
    origen = url.rstrip("/")
    d.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": origen, "storageTypes": "all"})
    d.execute_cdp_cmd("Network.clearBrowserCache", {})


# El servidor del sitio y el Chromium que comparten las pruebas de una
# batería (navegador.py, movil.py), y los perfiles que hay que borrar al acabar.
SERVIDOR = None
NAVEGADOR = None
PERFILES = []
CAPTURAS = None


def perfil_nuevo(prefijo="zarpon-chromium-"):
    PERFILES.append(tempfile.mkdtemp(prefix=prefijo))
    return PERFILES[-1]


def abrir_compartidos(sitio, capturas):
    """Para setUpModule: el sitio servido y un Chromium para toda la batería."""
    global SERVIDOR, NAVEGADOR, CAPTURAS
    SERVIDOR = Servidor(sitio)
    NAVEGADOR = abrir_chromium(perfil_nuevo())
    CAPTURAS = capturas
    os.makedirs(capturas, exist_ok=True)


def cerrar_compartidos():
    """Para tearDownModule."""
    global SERVIDOR, NAVEGADOR
    if NAVEGADOR:
        NAVEGADOR.quit()
        NAVEGADOR = None
    if SERVIDOR:
        SERVIDOR.apagar()
        SERVIDOR = None
    while PERFILES:
        shutil.rmtree(PERFILES.pop(), ignore_errors=True)


# --- Jugar en la página desde una prueba ----------------------------------------

# Los dibujos con letra de cada lengua: el sitio tiene los de todas, y cada
# navegador guarda los de las lenguas en las que se juega.
DIBUJOS_CON_LETRA = {
    "es": ["img/titulo.webp", "img/titulo@2x.webp", "img/ayuda.webp", "img/ayuda@2x.webp"],
    "en": ["img/titulo-en.webp", "img/titulo-en@2x.webp", "img/ayuda-en.webp", "img/ayuda-en@2x.webp"],
}


# El juego no se compila hasta que la prueba lo suelte (soltarJuego): así se
# retiene aunque zarpon.wasm lo dé el trabajador de servicio, que ya lo tiene
# guardado de la visita de antes.
RETENER_JUEGO = """
window.juegoRetenido = new Promise(function (soltar) { window.soltarJuego = soltar; });
['compile', 'compileStreaming'].forEach(function (nombre) {
  var deVerdad = WebAssembly[nombre];
  WebAssembly[nombre] = function () {
    var datos = arguments;
    return window.juegoRetenido.then(function () { return deVerdad.apply(WebAssembly, datos); });
  };
});"""

# Todo lo que se ve de la página, y lo que dice a un lector de pantalla: cada
# elemento con id (y cada enlace de las lenguas y cada línea de la lista), con
# sus atributos, su texto propio (el de sus nodos de texto hijos), si está
# escondido y, en la caja, lo escrito; y la lengua y el manifiesto. Fuera, lo
# que no se ve hasta que llega el juego y el juego pone al arrancar: las
# ventanas (cerradas), lo jugado en la transcripción, lo anunciado, el texto de la ayuda
# (el alternativo de Image3), que Form1 esté ocupado, y los enlaces de la
# partida de debajo, que se activan con él.
VISTA = r"""
var fuera = '#Form2, #Form3, #Salir, #Nueva, #Pintados', deJuego = '#TextoTranscripcion, #Anuncio';
var conJuego = {Form1: ['inert', 'aria-busy'], Image3: ['alt'], Deshacer: ['disabled'], NuevaPartida: ['disabled'],
                Descargar: ['disabled'], AbrirPartida: ['disabled'], DescargarTranscripcion: ['disabled']};
var vista = [];
document.querySelectorAll('html, link[rel=manifest], [id], #Idiomas a, #List1 li').forEach(function (e) {
  if (e.closest(fuera) || e.parentElement && e.parentElement.closest(deJuego)) return;
  var atributos = {};
  for (var a of e.attributes) {
    if (!(conJuego[e.id] || []).includes(a.name)) atributos[a.name] = a.value;
  }
  var texto = [...e.childNodes].filter(n => n.nodeType === 3).map(n => n.data).join('');
  vista.push([e.tagName, e.id, atributos, texto, e.tagName === 'INPUT' ? e.value : null]);
});
vista.push(['foco', document.activeElement && document.activeElement.id]);
return vista;"""


class Pagina(unittest.TestCase):
    """Lo que hace falta para jugar en la página desde una prueba. Juega en el
    Chromium de la prueba (self.d = ...), o en el de su clase (navegador), o
    en el de la batería."""

    navegador = None
    # Lo que se espera a la página, en segundos, si no se dice otra cosa.
    espera = 10

    @property
    def d(self):
        return self.__dict__.get("_d") or self.navegador or NAVEGADOR

    @d.setter
    def d(self, d):
        self._d = d

    @property
    def servidor_del_sitio(self):
        return SERVIDOR

    def js(self, codigo, *args):
        return self.d.execute_script(codigo, *args)

    def js_async(self, codigo, *args):
        return self.d.execute_async_script(codigo, *args)

    def esperar(self, condicion, que_pasa, segundos=None):
        # Se mira cada 50 ms, no cada medio segundo como WebDriverWait por
        # omisión: la página suele estar lista mucho antes.
        WebDriverWait(self.d, segundos or self.espera, poll_frequency=0.05).until(lambda d: condicion(), que_pasa)

    def dibujos_guardados(self, lengua):
        """Espera a que la caché de esta copia (una sola) tenga los dibujos con
        letra de la lengua: se los pide la página al trabajador de servicio
        al jugar en ella."""
        def guardados():
            return self.js_async("""
                var listo = arguments[arguments.length - 1], dibujos = arguments[0];
                navigator.serviceWorker.getRegistration().then(async function (r) {
                  var prefijo = 'zarpon ' + r.scope + ' ';
                  var mias = (await caches.keys()).filter(function (n) { return n.startsWith(prefijo); });
                  if (mias.length !== 1) return listo(false);
                  for (var d of dibujos) if (!(await caches.match(r.scope + d, {cacheName: mias[0]}))) return listo(false);
                  listo(true);
                }).catch(function () { listo(false); });""", DIBUJOS_CON_LETRA[lengua])
        self.esperar(guardados, "no se guardan los dibujos en " + lengua, segundos=30)

    def arrancado(self):
        return self.js("var f = document.getElementById('Form1');"
                       "return !!f && !f.inert && f.getAttribute('aria-busy') === null")

    def abrir(self, url):
        """Abre la página y espera a que se pueda jugar."""
        self.d.get(url)
        self.esperar(self.arrancado, "el juego no arranca en " + url)

    def cargar_pagina(self):
        self.abrir(self.servidor_del_sitio.url)

    def nueva_partida(self, guardada=None):
        """Una página recién abierta, con esa partida guardada (o ninguna). El
        almacén se prepara desde un fichero pequeño del sitio, del mismo
        origen, sin arrancar el juego para nada."""
        self.d.get(self.servidor_del_sitio.url + "manifest.webmanifest")
        if guardada is None:
            self.js("localStorage.clear()")
        else:
            self.js("localStorage.clear(); localStorage.setItem('partida.dat', arguments[0])", guardada)
        self.cargar_pagina()

    def el(self, id):
        return self.d.find_element(By.ID, id)

    def lista(self):
        return self.js("return [...document.querySelectorAll('#List1 > li')].map(l => l.textContent)")

    def transcripcion(self):
        """Las líneas de la transcripción, ya escritas: la página las escribe
        justo después de pintar el turno (sin verse, en la tarea siguiente),
        así que se leen tras el fotograma siguiente."""
        return self.d.execute_async_script(
            "var listo = arguments[0];"
            "var leer = () => listo([...document.querySelectorAll('#TextoTranscripcion > li')].map(l => l.textContent));"
            "if (document.visibilityState === 'hidden') setTimeout(leer, 0);"
            "else requestAnimationFrame(() => setTimeout(leer, 0));")

    def orden(self, texto):
        caja = self.el("Text1")
        caja.send_keys(texto)
        caja.send_keys(Keys.ENTER)

    def pulsar(self, id):
        self.el(id).click()

    def visible(self):
        return [i for i in ("Image1", "Image2", "Image3") if self.el(i).is_displayed()]

    def acabada(self):
        # Acabado el juego, Form1 se queda a la vista con sus controles
        # desactivados.
        return self.js("return document.getElementById('Text1').disabled && "
                       "!document.getElementById('Otra').hidden")

    def guardada(self):
        return self.js("return localStorage.getItem('partida.dat')")

    def foco(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def rect(self, id, desde="Form1"):
        return self.js("""
            var a = document.getElementById(arguments[0]).getBoundingClientRect();
            var b = document.getElementById(arguments[1]).getBoundingClientRect();
            return [a.left - b.left, a.top - b.top, a.width, a.height];""", id, desde)

    def capturar(self, nombre):
        if CAPTURAS:
            self.d.save_screenshot(os.path.join(CAPTURAS, nombre + ".png"))

    def antes_y_con_juego(self, url, *lecturas):
        """Carga `url` con el juego retenido (RETENER_JUEGO): lo que dan los
        guiones de `lecturas` con la página cargada antes de que llegue el
        juego, con Form1 aún ocupado, y lo que dan cuando ha arrancado."""
        retener = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RETENER_JUEGO})
        try:
            self.d.get(url)
            self.esperar(lambda: self.js("return document.readyState === 'complete'"), "la página no carga")
            antes = tuple(self.js(lectura) for lectura in lecturas)
            self.assertEqual(self.js("return document.getElementById('Form1').getAttribute('aria-busy')"), "true")
            self.js("soltarJuego()")
            self.esperar(self.arrancado, "el juego no arranca al soltarlo")
            despues = tuple(self.js(lectura) for lectura in lecturas)
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", retener)
        return antes, despues

    def comparar_vistas(self, antes, despues):
        """Dos VISTA iguales, elemento a elemento; si no, dice cuál difiere."""
        self.assertEqual(len(antes), len(despues), "no son los mismos elementos")
        for a, d in zip(antes, despues):
            self.assertEqual(a, d)

    def assertCasi(self, obtenido, esperado, msg=None, margen=0.51):
        self.assertEqual(len(obtenido), len(esperado), msg)
        for o, e in zip(obtenido, esperado):
            self.assertLessEqual(abs(o - e), margen, "%s: %s en vez de %s" % (msg, obtenido, esperado))


# --- Correr una batería ----------------------------------------------------------

def clases_escritas(ruta):
    """Los nombres de las clases de pruebas escritas en un fichero, leídas del
    texto y no del módulo cargado: las que tienen algún método test_..., con
    repeticiones si un nombre se escribe dos veces."""
    with open(ruta, encoding="utf-8") as f:
        arbol = ast.parse(f.read(), ruta)
    return [n.name for n in arbol.body if isinstance(n, ast.ClassDef) and
            any(isinstance(m, ast.FunctionDef) and m.name.startswith("test") for m in n.body)]


def reunir(modulo, nombres=(), salvo=()):
    """Las pruebas de un módulo: todas sus clases, halladas solas, o sólo las
    que se nombren (Clase o Clase.test_...), o todas salvo las clases de
    `salvo`."""
    cargador = unittest.TestLoader()
    if nombres:
        return cargador.loadTestsFromNames(nombres, modulo)
    suite = cargador.loadTestsFromModule(modulo)
    if salvo:
        suite = unittest.TestSuite(p for p in suite if not clases_de(p) & set(salvo))
    return suite


def clases_de(suite):
    """Los nombres de las clases que tienen alguna prueba en la batería."""
    clases = set()
    for parte in suite:
        if isinstance(parte, unittest.TestSuite):
            clases |= clases_de(parte)
        else:
            clases.add(type(parte).__name__)
    return clases


def faltan(ruta, suite):
    """Las clases escritas en `ruta` que la batería no corre, y cuántas más hay
    escritas que corre (una clase escrita dos veces con el mismo nombre tapa a
    la primera, que no corre nunca)."""
    escritas = clases_escritas(ruta)
    corridas = clases_de(suite)
    return sorted(set(escritas) - corridas), len(escritas) - len(corridas & set(escritas))


def principal(modulo):
    """Lo que hace el main de cada batería de Chromium: lee --sitio y
    --capturas (en rutas absolutas) y --salvo, los deja en modulo.ARGS y
    corre sus pruebas; detrás de las opciones, si se quiere, las que correr
    (Clase o Clase.test_...), y si no, todas las clases del fichero."""
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("--capturas", required=True)
    p.add_argument("--salvo", nargs="+", default=[], metavar="CLASE", help="todas las clases menos estas")
    args, resto = p.parse_known_args()
    args.sitio = os.path.abspath(args.sitio)
    args.capturas = os.path.abspath(args.capturas)
    modulo.ARGS = args
    correr(modulo, resto, args.salvo)


def correr(modulo, nombres=(), salvo=()):
    """Corre las pruebas de un módulo y sale con 0 si todo va bien. Si corre
    todas, falla también si corre menos clases de las que tiene escritas.
    Con `salvo`, corre todas las clases menos esas, que tienen que estar
    escritas: así una batería se reparte entre varias entradas de CTest, cada
    una con su Chromium, y la última se lleva las que no se nombren en otra."""
    if salvo:
        if nombres:
            sys.exit("o pruebas que correr o clases que dejar fuera, no las dos cosas")
        desconocidas = set(salvo) - set(clases_escritas(modulo.__file__))
        if desconocidas:
            print("%s no tiene estas clases: %s" % (os.path.basename(modulo.__file__), ", ".join(sorted(desconocidas))),
                  file=sys.stderr)
            sys.exit(1)
    suite = reunir(modulo, nombres, salvo)
    if salvo:
        # Las que no se dejan fuera, todas: también aquí falla una clase
        # tapada por otra del mismo nombre.
        sin_correr, de_menos = faltan(modulo.__file__, suite)
        de_menos -= len(set(salvo))
        if de_menos or not clases_de(suite):
            print("%s: de las clases que no se dejan fuera, %d no se corren: %s" %
                  (os.path.basename(modulo.__file__), de_menos,
                   ", ".join(sorted(set(sin_correr) - set(salvo))) or "(repetidas o ninguna)"), file=sys.stderr)
            sys.exit(1)
    elif not nombres:
        sin_correr, de_menos = faltan(modulo.__file__, suite)
        if de_menos:
            print("%s tiene %d clases de pruebas que no se corren: %s" %
                  (os.path.basename(modulo.__file__), de_menos, ", ".join(sin_correr) or "(repetidas)"),
                  file=sys.stderr)
            sys.exit(1)
    resultado = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if resultado.wasSuccessful() else 1)


def comprobar(rutas):
    """Para cada batería, que reúne todas las clases que tiene escritas."""
    bien = True
    for ruta in rutas:
        ruta = os.path.abspath(ruta)
        nombre = "bateria_" + os.path.splitext(os.path.basename(ruta))[0]
        sys.path.insert(0, os.path.dirname(ruta))
        modulo = types.ModuleType(nombre)
        modulo.__file__ = ruta
        with open(ruta, encoding="utf-8") as f:
            exec(compile(f.read(), ruta, "exec"), modulo.__dict__)
        suite = reunir(modulo)
        sin_correr, de_menos = faltan(ruta, suite)
        escritas = clases_escritas(ruta)
        print("%s: %d clases escritas, %d reunidas" % (os.path.basename(ruta), len(escritas), len(clases_de(suite))))
        if de_menos or not escritas:
            print("  no se corren: %s" % (", ".join(sin_correr) or "(repetidas)"), file=sys.stderr)
            bien = False
    return bien


if __name__ == "__main__":
    p = argparse.ArgumentParser()
    p.add_argument("--comprobar", nargs="+", required=True, metavar="BATERIA")
    sys.exit(0 if comprobar(p.parse_args().comprobar) else 1)
