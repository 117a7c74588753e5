#!/usr/bin/python3
# El sitio servido como lo sirven los alojamientos de verdad, y lo que le pasa
# a quien juega cuando algo va mal: cabeceras de caché largas o ninguna, una
# versión nueva publicada encima de la vieja, cada fichero bajado una sola vez
# en la primera visita, la página pintada antes de que llegue el juego (la
# sala 1 o la partida de quien vuelve, en cada lengua, y con otra pestaña
# jugando), dos copias del juego en el mismo servidor, la conexión
# que se corta, un fichero que falta, la página abierta desde el disco, órdenes
# enormes, el final leído con un lector de pantalla y la política de seguridad
# de la página.
#
# Cada prueba levanta su propio servidor en 127.0.0.1 (puerto libre), un
# origen nuevo, en una carpeta temporal que borra al acabar. Juega en un
# Chromium sin pantalla que comparten todas, o en uno con un perfil nuevo
# si necesita uno que no haya visto nada (las cachés de HTTP, una versión
# vieja del sitio).
#
# Uso: /usr/bin/python3 servidor.py --sitio build-web/sitio --fuente web [Clase ...]
import argparse
import hashlib
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comun  # noqa: E402
import navegador  # noqa: E402
from navegador import CARGA_FALLIDA, NO_ENTIENDO, SALA1_PRINCIPIO, SALA2  # noqa: E402

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ARGS = None

# --- Lo que la página dice cuando no puede jugar -----------------------------

FALLO_RED = ("No se ha podido cargar el juego: se ha cortado la conexión. "
             "Comprueba que tienes red y vuelve a intentarlo.")
FALLO_FALTA_JS = ("No se ha podido cargar el juego: falta el fichero zarpon.js en el servidor. "
                  "Si el juego se está publicando ahora mismo, vuelve a intentarlo dentro de un rato.")
FALLO_FALTA_WASM = ("No se ha podido cargar el juego: falta el fichero zarpon.wasm en el servidor. "
                    "Si el juego se está publicando ahora mismo, vuelve a intentarlo dentro de un rato.")
FALLO_FICHERO = ("El juego no puede arrancar abierto como un fichero del disco: "
                 "hay que abrirlo desde un servidor de páginas (por ejemplo, con ./jugar.sh web).")
FALLO_WASM = ("El juego no puede arrancar porque este navegador no deja usar WebAssembly. "
              "Prueba con otro navegador o revisa su configuración.")
FALLO_LENTO = ("El juego está tardando mucho en cargar. Si la conexión va muy lenta o se ha cortado, "
               "vuelve a intentarlo.")
FALLO_PARADO = ("El juego se ha parado por un error y no puede seguir. "
                "La partida guardada en este navegador no se ha tocado.")
REINTENTAR = "Volver a intentarlo"
SALA1_LINEAS = navegador.SALA1_LINEAS
DERROTA = " 2  3  1  2  12  2  2  2  2\r\n"
DERROTA_TITULAR = navegador.DERROTA_TITULAR
# El largo máximo de la caja de órdenes.
MAXIMO_ORDEN = 32767


# --- El servidor ---------------------------------------------------------------

# El de comun.py: con las cabeceras de caché que se le digan y fallos a
# propósito en los ficheros que se le digan.
Servidor = comun.Servidor


def copiar_sitio(destino):
    shutil.copytree(ARGS.sitio, destino, ignore=shutil.ignore_patterns("capturas"), dirs_exist_ok=True)


def envejecer(carpeta):
    """Fecha todos los ficheros hace un año, como los deja rsync -a con los de
    una compilación vieja: sin Cache-Control, el navegador los da por buenos
    durante semanas."""
    hace_un_ano = time.time() - 365 * 24 * 3600
    for base, _, ficheros in os.walk(carpeta):
        for f in ficheros:
            os.utime(os.path.join(base, f), (hace_un_ano, hace_un_ano))


def seccion_wasm(nombre, contenido):
    """Una sección propia de WebAssembly, que se puede poner al final del
    fichero sin cambiar lo que hace."""
    cuerpo = bytes([len(nombre)]) + nombre + contenido
    assert len(nombre) < 128 and len(cuerpo) < 128
    return bytes([0, len(cuerpo)]) + cuerpo


def version_dos(carpeta):
    """Hace de una copia del sitio la versión 2: lo dice el título de la
    página, una variable de zarpon.js y una sección de zarpon.wasm, y el
    trabajador de servicio se vuelve a escribir con la compilación de siempre."""
    indice = os.path.join(carpeta, "index.html")
    with open(indice, encoding="utf-8") as f:
        texto = f.read()
    assert "<title>El Zarpón</title>" in texto
    with open(indice, "w", encoding="utf-8") as f:
        f.write(texto.replace("<title>El Zarpón</title>", "<title>El Zarpón, versión 2</title>"))
    with open(os.path.join(carpeta, "zarpon.js"), "a", encoding="utf-8") as f:
        f.write("\nvar versionDePrueba = 2;\n")
    with open(os.path.join(carpeta, "zarpon.wasm"), "ab") as f:
        f.write(seccion_wasm(b"prueba", b"version 2"))
    import subprocess
    subprocess.run(["cmake", "-DSITIO=" + carpeta, "-DPLANTILLA=" + os.path.join(ARGS.fuente, "estatico", "sw.js"),
                    "-P", os.path.join(ARGS.fuente, "trabajador.cmake")], check=True)


def sin_otras_lenguas(ficheros, lengua):
    """Los ficheros del sitio menos los dibujos de las demás lenguas."""
    otros = {d for l, dibujos in comun.DIBUJOS_CON_LETRA.items() if l != lengua for d in dibujos}
    assert otros <= set(ficheros), otros - set(ficheros)
    return {f: v for f, v in ficheros.items() if f not in otros}


def guardados_por_fichero(url, guardados):
    """Los ficheros del sitio que tiene una caché, por su camino en la
    carpeta (la página, que se guarda con la dirección de la carpeta, como
    index.html)."""
    return sorted(u[len(url):] or "index.html" for u in guardados)


def huellas(carpeta):
    """SHA-256 de cada fichero de la carpeta, por su camino relativo."""
    resultado = {}
    for base, _, ficheros in os.walk(carpeta):
        for f in ficheros:
            ruta = os.path.join(base, f)
            with open(ruta, "rb") as g:
                resultado[os.path.relpath(ruta, carpeta)] = hashlib.sha256(g.read()).hexdigest()
    return resultado


# --- El navegador ---------------------------------------------------------------

def abrir_chromium(perfil, lengua="es"):
    # Lo que escribe la página en la consola, para ver las quejas de la
    # política de seguridad.
    return comun.abrir_chromium(perfil, consola=True, lengua=lengua)


# Un Chromium para todas las pruebas a las que les vale cualquiera: cada
# servidor es un origen nuevo, y al levantarlo se borra lo que el navegador
# guardara de otro que usara antes su puerto.
COMPARTIDO = None


def compartido():
    global COMPARTIDO
    if COMPARTIDO is None:
        COMPARTIDO = abrir_chromium(comun.perfil_nuevo("zarpon-servidor-chromium-"))
    return COMPARTIDO


def tearDownModule():
    global COMPARTIDO
    if COMPARTIDO:
        COMPARTIDO.quit()
        COMPARTIDO = None
    comun.cerrar_compartidos()


class Prueba(comun.Pagina):
    """Cada prueba con su carpeta temporal y sus servidores, que se limpian al
    acabar. Juega en el Chromium compartido, salvo si se abre uno nuevo con
    un perfil nuevo (navegador_nuevo), que se cierra al acabar."""

    espera = 20

    def setUp(self):
        self.carpeta = tempfile.mkdtemp(prefix="zarpon-servidor-")
        self.servidores = []
        self.navegadores = []

    def tearDown(self):
        for d in self.navegadores:
            try:
                d.quit()
            except Exception:
                pass
        if not self.navegadores and COMPARTIDO:
            # Que la página de esta prueba no siga viva en el compartido.
            COMPARTIDO.get("about:blank")
        for s in self.servidores:
            s.apagar()
        shutil.rmtree(self.carpeta, ignore_errors=True)

    @property
    def d(self):
        return self.navegadores[-1] if self.navegadores else compartido()

    def navegador_nuevo(self, lengua="es"):
        perfil = tempfile.mkdtemp(prefix="perfil-", dir=self.carpeta)
        d = abrir_chromium(perfil, lengua)
        self.navegadores.append(d)
        return d

    def servidor(self, raiz, cache="no-cache"):
        s = Servidor(raiz, cache)
        self.servidores.append(s)
        if not self.navegadores:
            comun.olvidar_origen(self.d, s.url)
        return s

    def sitio_servido(self):
        """Una copia del sitio en la carpeta de la prueba, y su servidor."""
        raiz = os.path.join(self.carpeta, "raiz")
        copiar_sitio(raiz)
        return raiz, self.servidor(raiz)

    def trabajador_quieto(self, carpeta):
        """Espera, como esperaría quien juega (sin pedirle al navegador que
        busque versión nueva), a que la versión publicada en `carpeta` esté
        guardada para jugar sin red y en marcha, sin otra instalándose y sin la
        caché de ninguna otra versión de esta copia."""
        with open(os.path.join(carpeta, "sw.js"), encoding="utf-8") as f:
            version = re.search(r"const VERSION = '([0-9a-f]+)'", f.read()).group(1)

        def quieto():
            return self.js_async("""
                var listo = arguments[arguments.length - 1], version = arguments[0];
                navigator.serviceWorker.getRegistration().then(async function (r) {
                  if (!r || r.installing || r.waiting || !r.active || r.active.state !== 'activated') return listo(false);
                  var prefijo = 'zarpon ' + r.scope + ' ';
                  var mias = (await caches.keys()).filter(function (n) { return n.startsWith(prefijo); });
                  listo(mias.length === 1 && mias[0] === prefijo + version);
                }).catch(function () { listo(false); });""", version)
        self.esperar(quieto, "no se pone en marcha la versión %s de %s" % (version, carpeta), segundos=60)

    def cachés(self):
        """Las cachés del origen: nombre → {dirección → SHA-256}."""
        return self.js_async("""
            var listo = arguments[arguments.length - 1];
            (async function () {
              var todo = {};
              for (var nombre of await caches.keys()) {
                var cache = await caches.open(nombre);
                todo[nombre] = {};
                for (var peticion of await cache.keys()) {
                  var datos = await (await cache.match(peticion)).arrayBuffer();
                  var h = new Uint8Array(await crypto.subtle.digest('SHA-256', datos));
                  todo[nombre][peticion.url] = [...h].map(b => b.toString(16).padStart(2, '0')).join('');
                }
              }
              return todo;
            })().then(listo, function (e) { listo(String(e)); });""")

    def fallo_a_la_vista(self):
        return self.js("var f = document.getElementById('Fallo'); return !!f && !f.hidden")

    def estado_de_la_pagina(self):
        """Lo que se ve, para los mensajes de error."""
        return self.js("""
            var f = document.getElementById('Form1'), fallo = document.getElementById('Fallo');
            return {inerte: f.inert, ocupada: f.getAttribute('aria-busy'),
                    aviso: document.getElementById('Aviso').textContent,
                    fallo: fallo ? fallo.textContent : null};""")

    def comprobar_sin_juego(self, mensaje, arrancado=False):
        """El juego no ha arrancado o se ha parado, lo dice, ofrece volver a
        intentarlo y no atiende a nada. Si había arrancado, lo que había se
        sigue leyendo: Form1 no es inerte, sus controles no atienden."""
        try:
            self.esperar(self.fallo_a_la_vista, "no se dice nada")
        except Exception:
            self.fail("la página no dice nada: %s" % self.estado_de_la_pagina())
        self.assertEqual(self.el("FalloTexto").text, mensaje)
        self.assertEqual(self.el("Reintentar").text, REINTENTAR)
        self.assertTrue(self.el("Reintentar").is_enabled())
        self.assertEqual(self.foco(), "Reintentar")
        self.assertEqual(self.js("return document.getElementById('Form1').inert"), not arrancado)
        self.assertIsNone(self.js("return document.getElementById('Form1').getAttribute('aria-busy')"))
        controles = ["Descargar", "AbrirPartida"]
        if arrancado:
            controles += ["Command1", "Command2", "Command3", "Command4", "Guardar", "Cargar", "Acercade", "Text1"]
        for control in controles:
            self.assertFalse(self.el(control).is_enabled(), control)


# --- 1. Una versión nueva llega entera ----------------------------------------

class Actualizacion(Prueba):
    def test_version_nueva(self):
        casos = [
            # nombre, Cache-Control, ficheros con fecha vieja
            ("max-age de diez minutos", "max-age=600", False),
            ("sin cabecera de caché", None, True),
        ]
        for nombre, cache, viejos in casos:
            with self.subTest(nombre):
                self.navegador_nuevo()
                raiz = os.path.join(self.carpeta, "raiz-%d" % len(self.navegadores))
                copiar_sitio(raiz)
                if viejos:
                    envejecer(raiz)
                s = self.servidor(raiz, cache)
                # La versión 1, instalada y jugada.
                self.abrir(s.url)
                self.trabajador_quieto(raiz)
                self.dibujos_guardados("es")
                self.abrir(s.url)
                self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
                self.assertEqual(self.d.title, "El Zarpón")
                self.orden("coger churro")
                self.pulsar("Guardar")
                self.assertEqual(self.lista(), ["Partida guardada"])
                # Se publica la versión 2 encima.
                nueva = os.path.join(self.carpeta, "nueva-%d" % len(self.navegadores))
                copiar_sitio(nueva)
                version_dos(nueva)
                if viejos:
                    envejecer(nueva)
                copiar_sitio_de(nueva, raiz)
                esperadas = huellas(nueva)
                # Como mucho en la segunda carga, la página entera es la 2.
                vistas = []
                for _ in range(2):
                    self.abrir(s.url)
                    vistas.append((self.d.title, self.js("return window.versionDePrueba || 1")))
                    self.trabajador_quieto(raiz)
                self.assertEqual(vistas[-1], ("El Zarpón, versión 2", 2), vistas)
                # Ninguna carga mezcla ficheros de dos versiones.
                for titulo, version in vistas:
                    self.assertEqual(titulo == "El Zarpón, versión 2", version == 2, vistas)
                # Lo guardado para jugar sin red es la versión 2, fichero a fichero,
                # con los dibujos del castellano, en el que se jugó, y no queda
                # nada de la 1.
                cachés = self.cachés()
                self.assertIsInstance(cachés, dict, cachés)
                self.assertEqual(len(cachés), 1, list(cachés))
                guardados = next(iter(cachés.values()))
                self.assertEqual(guardados_por_fichero(s.url, guardados),
                                 sorted(f for f in sin_otras_lenguas(esperadas, "es") if f != "sw.js"))
                # La página se guarda con la dirección de la carpeta.
                for url, h in guardados.items():
                    self.assertEqual(h, esperadas[url[len(s.url):] or "index.html"], url)
                # La partida guardada sigue ahí.
                self.assertEqual(self.js("return localStorage.getItem('partida.dat')"),
                                 " 0  0  0  0  1  1  0  0  0\r\n")
                self.pulsar("Cargar")
                self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                self.pulsar("Command3")
                self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])


# --- 1b. La primera visita baja cada fichero una vez --------------------------

class PrimeraVisita(Prueba):
    maxDiff = None

    def test_cada_fichero_una_vez(self):
        # La primera visita baja la página y lo que guarda para jugar sin red:
        # cada fichero del sitio, una vez y sólo una, con las cabeceras de
        # caché de los alojamientos de verdad; de los dibujos con letra, sólo
        # los de la lengua en la que se juega.
        casos = [
            # nombre, Cache-Control, lenguas del navegador, lengua del juego
            ("no-cache", "no-cache", "es", "es"),
            ("max-age de diez minutos", "max-age=600", "es", "es"),
            ("sin cabecera de caché", None, "es", "es"),
            ("en inglés, no-cache", "no-cache", "en-US,en", "en"),
            ("en inglés, max-age de diez minutos", "max-age=600", "en-US,en", "en"),
        ]
        for nombre, cache, del_navegador, lengua in casos:
            with self.subTest(nombre):
                self.navegador_nuevo(del_navegador)
                raiz = os.path.join(self.carpeta, "raiz-%d" % len(self.navegadores))
                copiar_sitio(raiz)
                s = self.servidor(raiz, cache)
                self.abrir(s.url)
                self.assertEqual(self.js("return document.documentElement.lang"), lengua)
                self.trabajador_quieto(raiz)
                self.dibujos_guardados(lengua)
                with s.cerrojo:
                    bajados = dict(s.bajados)
                self.assertEqual(bajados, {f: 1 for f in sin_otras_lenguas(huellas(raiz), lengua)})

    def test_al_cambiar_de_lengua_se_guardan_sus_dibujos(self):
        # Quien juega en castellano y pasa al inglés ve los dibujos del
        # inglés, y desde entonces se guardan también para jugar sin red; una
        # versión nueva guarda los de las dos lenguas.
        self.navegador_nuevo()
        raiz, s = self.sitio_servido()
        self.abrir(s.url)
        self.trabajador_quieto(raiz)
        self.dibujos_guardados("es")
        self.assertTrue(self.js("return document.getElementById('Image2').currentSrc").endswith("/img/titulo.webp"))
        self.pulsar("Idioma")
        self.esperar(lambda: self.js("return document.documentElement.lang") == "en", "no pasa al inglés")
        self.esperar(lambda: self.js("var i = document.getElementById('Image2');"
                                     "return i.complete && i.naturalWidth == 300 && i.currentSrc"), "no se ve el título")
        self.assertTrue(self.js("return document.getElementById('Image2').currentSrc").endswith("/img/titulo-en.webp"))
        self.dibujos_guardados("en")
        nueva = os.path.join(self.carpeta, "nueva")
        copiar_sitio(nueva)
        version_dos(nueva)
        copiar_sitio_de(nueva, raiz)
        self.abrir(s.url)
        self.trabajador_quieto(raiz)
        guardados = next(iter(self.cachés().values()))
        self.assertEqual(guardados_por_fichero(s.url, guardados), sorted(f for f in huellas(nueva) if f != "sw.js"))

    def test_si_un_dibujo_no_llega_se_guardan_la_proxima_vez(self):
        # Al pasar al inglés, uno de sus dibujos no llega: no se guarda
        # ninguno (ni a medias). Al volver a jugar en inglés, ya todos.
        self.navegador_nuevo()
        raiz, s = self.sitio_servido()
        self.abrir(s.url)
        self.trabajador_quieto(raiz)
        self.dibujos_guardados("es")
        s.fallos["/img/ayuda-en@2x.webp"] = "falta"
        self.pulsar("Idioma")
        self.esperar(lambda: self.js("return document.documentElement.lang") == "en", "no pasa al inglés")

        def pedidos_todos():
            with s.cerrojo:
                return all(s.pedidos["/" + d] for d in comun.DIBUJOS_CON_LETRA["en"])
        self.esperar(pedidos_todos, "el trabajador no pide los dibujos del inglés")
        guardados = next(iter(self.cachés().values()))
        self.assertEqual([d for d in comun.DIBUJOS_CON_LETRA["en"] if s.url + d in guardados], [])
        del s.fallos["/img/ayuda-en@2x.webp"]
        self.abrir(s.url)
        self.assertEqual(self.js("return document.documentElement.lang"), "en")
        self.dibujos_guardados("en")


# --- 1c. Una pestaña matada pierde como mucho el evento en marcha -------------

# Dos órdenes en la misma tarea, sin fotograma entre ellas, como dos Intro
# seguidos más deprisa de lo que se pinta; entre una y otra se acaba el evento
# (sus microtareas). Devuelve la sesión guardada antes y tras cada una: lo que
# quedaría si la pestaña muriera en ese momento.
DOS_ORDENES_SIN_PINTAR = r"""
var listo = arguments[arguments.length - 1];
function sesion() {
  var guardada = {};
  for (var i = 0; i < localStorage.length; i++) {
    var clave = localStorage.key(i);
    if (clave.startsWith('zarpon.')) guardada[clave] = localStorage.getItem(clave);
  }
  return guardada;
}
function orden(texto) {
  var caja = document.getElementById('Text1');
  caja.value = texto;
  caja.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
}
(async function () {
  var antes = sesion();
  orden('coger churro');
  var trasLaPrimera = sesion();
  await Promise.resolve();
  orden('puerta');
  var trasLaSegunda = sesion();
  listo([antes, trasLaPrimera, trasLaSegunda]);
})();
"""


class PestanaMatada(Prueba):
    def test_pierde_como_mucho_el_evento_en_marcha(self):
        _, s = self.sitio_servido()
        self.abrir(s.url)
        # Lo del arranque se escribe tras pintar la sala 1.
        self.esperar(lambda: self.js("return !!localStorage.getItem('zarpon.sesion')"), "no se guarda la sesión")
        antes, tras_la_primera, tras_la_segunda = self.js_async(DOS_ORDENES_SIN_PINTAR)
        self.assertEqual(self.lista(), SALA2)
        # La primera orden no se escribe en su turno, sino después de pintarlo;
        # como la segunda llega antes, se escribe al empezar ella, y la
        # segunda espera a su vez.
        self.assertEqual(tras_la_primera, antes)
        self.assertNotEqual(tras_la_segunda, tras_la_primera)
        # La pestaña muere antes de pintar la segunda: queda lo que había
        # entonces en el almacenamiento.
        self.d.get(s.url + "manifest.webmanifest")
        self.js("localStorage.clear(); for (var [clave, texto] of Object.entries(arguments[0])) localStorage.setItem(clave, texto);",
                tras_la_segunda)
        self.abrir(s.url)
        # Se sigue donde dejó la primera orden: con el churro, en la
        # churrería. La segunda era la que estaba en marcha.
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.pulsar("Command1")
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)


# --- 1d. La página pintada antes de que llegue el juego, en cada lengua ------

# Lo que se ve de Form1, con la lengua de la página y la línea de volver a
# jugar: lo que pinta index.html antes de que llegue el juego tiene que ser lo
# que pinta el juego al arrancar.
PANTALLA = r"""
var form1 = document.getElementById('Form1');
return {
  lengua: document.documentElement.lang,
  lista: [...document.querySelectorAll('#List1 > li')].map(l => l.textContent),
  dibujos: [1, 2, 3].map(i => document.getElementById('Image' + i))
                    .filter(d => !d.hidden).map(d => [d.id, d.getAttribute('src')]),
  caja: document.getElementById('Text1').value,
  controles: [...form1.querySelectorAll('button, input')].map(c => [c.id, c.textContent, c.disabled]),
  volverAJugar: !document.getElementById('Otra').hidden,
  inerte: form1.inert
};"""

RETENER_JUEGO = comun.RETENER_JUEGO
VISTA = comun.VISTA

LLAVES_Y_CHURRO = ["- Llaves del coche", "- Churro"]
KEYS_AND_CHURRO = ["- Car keys", "- Churro"]
THE_CHURRO_SHOP = "- THE CHURRO SHOP."


class Retomada(Prueba):
    def a_media_partida(self):
        self.orden("coger churro")
        self.pulsar("Command3")

    def con_la_ayuda(self):
        self.orden("coger churro")
        self.pulsar("Acercade")

    def tras_un_final(self):
        # Una partida guardada a un paso de la derrota; al salir de la
        # ventana del final, el juego acaba.
        self.js("localStorage.setItem('partida.dat', arguments[0])", DERROTA)
        self.pulsar("Cargar")
        self.orden("correr hacia el coche")
        self.esperar(lambda: self.js("return document.getElementById('Form3').open"), "no sale el final")
        self.pulsar("Form3Command1")
        self.esperar(self.acabada, "el juego no acaba")

    def cambiar_de_lengua(self, lengua):
        self.pulsar("Idioma")
        self.esperar(lambda: self.js("return document.documentElement.lang") == lengua, "no pasa a " + lengua)

    def tras_cambiar_de_lengua(self):
        # Lo último del registro se dijo en inglés; la página ha vuelto al
        # castellano, y la lista describe otra vez la sala en castellano,
        # sin que sea un evento del registro.
        self.orden("coger churro")
        self.cambiar_de_lengua("en")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), KEYS_AND_CHURRO)
        self.cambiar_de_lengua("es")
        self.assertNotEqual(self.lista(), KEYS_AND_CHURRO)

    def en_ingles(self):
        self.orden("coger churro")
        self.cambiar_de_lengua("en")
        self.pulsar("Command3")

    def en_ingles_con_partida_guardada(self):
        self.cambiar_de_lengua("en")
        self.orden("take the churro")
        self.pulsar("Guardar")
        self.orden("go out")

    def en_ingles_tras_un_final(self):
        # Acabado el juego, la próxima vez es una partida nueva, en la lengua
        # que eligió el jugador.
        self.tras_un_final()
        self.js("localStorage.setItem('idioma', 'en')")

    def de_ingles_a_castellano(self):
        # Lo último del registro se dijo en inglés, y se vuelve con la página
        # en castellano.
        self.cambiar_de_lengua("en")
        self.orden("take the churro")
        self.cambiar_de_lengua("es")

    def primera_visita(self):
        # Sin haber abierto nunca el juego: nada guardado.
        self.assertEqual(self.js("return localStorage.length"), 0)

    def primera_visita_en_ingles(self):
        # La lengua que eligió en esta copia, sin haber jugado nada.
        self.js("localStorage.clear(); localStorage.setItem('idioma', 'en')")

    def antes_y_despues(self, url):
        """Carga `url` con el juego retenido: lo que se ve antes de que llegue
        (PANTALLA y VISTA) y lo que se ve cuando ha arrancado."""
        return self.antes_y_con_juego(url, PANTALLA, VISTA)

    def test_la_pantalla_de_antes_del_juego_es_la_del_juego(self):
        _, s = self.sitio_servido()
        casos = [
            # nombre, lo que lleva la dirección al volver, lo jugado antes de
            # volver (sin jugar: la primera visita), la lengua de la página al
            # volver, la lista y el dibujo que se ven
            # al volver (None: el que se veía al irse, que el juego sortea), y
            # si hay partida guardada
            ("primera visita", "", self.primera_visita, "es", SALA1_PRINCIPIO, "Image2", False),
            ("primera visita en inglés", "", self.primera_visita_en_ingles, "en", [THE_CHURRO_SHOP], "Image2", False),
            ("primera visita, con la lengua en la dirección", "?idioma=en", self.primera_visita, "en",
             [THE_CHURRO_SHOP], "Image2", False),
            ("en inglés, con el castellano en la dirección", "?idioma=es", self.en_ingles, "es", KEYS_AND_CHURRO,
             None, False),
            ("a media partida", "", self.a_media_partida, "es", LLAVES_Y_CHURRO, None, False),
            ("con la ayuda a la vista", "", self.con_la_ayuda, "es", ["Vale, he cogido un churro"], "Image3", False),
            ("tras un final, la sala 1", "", self.tras_un_final, "es", SALA1_PRINCIPIO, "Image2", True),
            ("tras cambiar de lengua y volver", "", self.tras_cambiar_de_lengua, "es", KEYS_AND_CHURRO, None, False),
            ("en inglés", "", self.en_ingles, "en", KEYS_AND_CHURRO, None, False),
            ("en inglés, con partida guardada", "", self.en_ingles_con_partida_guardada, "en",
             ["- IN THE STREET."], None, True),
            ("en inglés, tras un final", "", self.en_ingles_tras_un_final, "en", [THE_CHURRO_SHOP], "Image2", True),
            ("del inglés al castellano", "", self.de_ingles_a_castellano, "es",
             ["Righto, I've grabbed a churro."], None, False),
        ]
        for nombre, direccion, jugar, lengua, lista, dibujo, guardada in casos:
            with self.subTest(nombre):
                self.d.get(s.url + "manifest.webmanifest")
                self.js("localStorage.clear()")
                if jugar not in (self.primera_visita, self.primera_visita_en_ingles):
                    self.abrir(s.url)
                jugar()
                visto = None if dibujo else self.visible()
                (antes, vista_antes), (despues, vista_despues) = self.antes_y_despues(s.url + direccion)
                # De la sala 1, su principio y cuántas líneas tiene.
                self.assertEqual(despues["lista"][:len(lista)], lista)
                if lista[0] in (SALA1_PRINCIPIO[0], THE_CHURRO_SHOP):
                    self.assertEqual(len(despues["lista"]), SALA1_LINEAS)
                elif not lista[0].startswith("- IN THE STREET."):
                    self.assertEqual(len(despues["lista"]), len(lista))
                self.assertEqual([d[0] for d in despues["dibujos"]], [dibujo] if dibujo else visto)
                self.assertEqual(despues["lengua"], lengua)
                self.assertEqual(self.el("PartidasTexto").is_displayed(), guardada)
                self.assertFalse(despues["volverAJugar"])
                self.assertFalse(despues["inerte"])
                self.assertEqual(antes, despues)
                self.comparar_vistas(vista_antes, vista_despues)

    def test_lo_hecho_antes_del_juego_se_juega_en_orden(self):
        # Con la pantalla pintada antes de que llegue el juego (la de la
        # sesión, o la sala 1 de la primera visita, en su lengua), lo que se
        # manda o se pulsa mientras tanto se juega en orden cuando llega, y
        # lo tecleado después sigue en la caja.
        casos = [
            # nombre, dirección, lo jugado antes, lo pintado (su principio),
            # OBJETOS, lo mandado, lo tecleado, y cuando llega el juego, la
            # lista y la transcripción tras la sala 1 (y lo jugado antes)
            ("quien vuelve, en castellano", "", ["coger churro"], ["Vale, he cogido un churro"], "OBJETOS ",
             "puerta", "mirar", LLAVES_Y_CHURRO,
             ["> coger churro", "Vale, he cogido un churro", "> puerta"] + SALA2 + ["> [OBJETOS ]"]
             + LLAVES_Y_CHURRO),
            ("la primera visita, en inglés", "?idioma=en", [], [THE_CHURRO_SHOP], "INVENTORY",
             "take the churro", "go out", KEYS_AND_CHURRO,
             ["> take the churro", "Righto, I've grabbed a churro.", "> [INVENTORY]"] + KEYS_AND_CHURRO),
        ]
        _, s = self.sitio_servido()
        for nombre, direccion, antes, pintado, objetos, orden, tecleado, lista, transcrito in casos:
            with self.subTest(nombre):
                self.d.get(s.url + "manifest.webmanifest")
                self.js("localStorage.clear()")
                if antes:
                    self.abrir(s.url)
                    for o in antes:
                        self.orden(o)
                retener = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RETENER_JUEGO})
                try:
                    self.d.get(s.url + direccion)
                    self.esperar(lambda: self.lista(), "no se pinta nada antes del juego")
                    self.assertEqual(self.lista()[:len(pintado)], pintado)
                    self.assertEqual(self.el("Command3").text, objetos)
                    self.orden(orden)
                    self.pulsar("Command3")
                    self.el("Text1").send_keys(tecleado)
                    self.assertEqual(self.lista()[:len(pintado)], pintado, "nada se juega sin el juego")
                    self.js("soltarJuego()")
                    self.esperar(self.arrancado, "el juego no arranca al soltarlo")
                finally:
                    self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", retener)
                self.assertEqual(self.lista(), lista)
                self.assertEqual(self.transcripcion()[SALA1_LINEAS:], transcrito)
                self.assertEqual(self.el("Text1").get_attribute("value"), tecleado)

    def test_sin_red_desde_el_trabajador_de_servicio(self):
        # La segunda visita con el servidor caído: la página la da el
        # trabajador de servicio, y se pinta igual antes del juego, en las
        # dos lenguas.
        raiz, s = self.sitio_servido()
        self.d.get(s.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        self.abrir(s.url)
        self.orden("coger churro")
        self.cambiar_de_lengua("en")
        self.trabajador_quieto(raiz)
        self.pulsar("Command3")
        s.apagar()
        (antes, vista_antes), (despues, vista_despues) = self.antes_y_despues(s.url)
        self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
        self.assertEqual(despues["lista"], KEYS_AND_CHURRO)
        self.assertEqual(despues["lengua"], "en")
        self.assertEqual(antes, despues)
        self.comparar_vistas(vista_antes, vista_despues)
        # Y de vuelta en castellano, sin sesión: la sala 1.
        self.cambiar_de_lengua("es")
        self.js("localStorage.clear(); localStorage.setItem('idioma', 'es')")
        (antes, vista_antes), (despues, vista_despues) = self.antes_y_despues(s.url)
        self.assertEqual(despues["lista"][:len(SALA1_PRINCIPIO)], SALA1_PRINCIPIO)
        self.assertEqual(antes, despues)
        self.comparar_vistas(vista_antes, vista_despues)

    def test_sin_el_catalogo_lo_hecho_en_ingles_no_se_juega(self):
        # Quien vuelve a su partida en inglés la ve pintada en inglés; si el
        # catálogo inglés no llega, el juego sigue en castellano (y lo dice):
        # lo mandado en inglés antes de que llegara no se le da.
        _, s = self.sitio_servido()
        self.d.get(s.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        self.abrir(s.url)
        self.cambiar_de_lengua("en")
        self.orden("take the churro")
        # Ni el servidor ni el trabajador de servicio, si ya lo ha guardado.
        s.fallos["/en.mo.gzip"] = "falta"
        self.js_async("""
            var listo = arguments[arguments.length - 1];
            caches.keys().then(function (nombres) {
              return Promise.all(nombres.map(function (nombre) {
                return caches.open(nombre).then(function (c) { return c.delete(new URL('en.mo.gzip', location.href).href); });
              }));
            }).then(function () { listo(); }, function () { listo(); });""")
        retener = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RETENER_JUEGO})
        try:
            self.d.get(s.url)
            self.esperar(lambda: self.lista(), "no se pinta la pantalla de la sesión")
            self.assertEqual(self.lista(), ["Righto, I've grabbed a churro."])
            self.assertEqual(self.el("Command3").text, "INVENTORY")
            self.orden("go out")
            self.js("soltarJuego()")
            self.esperar(self.arrancado, "el juego no arranca al soltarlo")
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", retener)
        self.assertEqual(self.js("return document.documentElement.lang"), "es")
        self.assertEqual(self.el("Aviso").text, "No se ha podido cargar el juego en inglés: sigue en castellano.")
        self.assertEqual(self.el("Command3").text, "OBJETOS ")
        self.assertEqual(self.lista(), ["Righto, I've grabbed a churro."])
        self.assertNotIn("> go out", self.transcripcion())


class OtraPestanaViva(Prueba):
    """Quien abre una segunda pestaña con la partida abierta en otra ve su
    partida pintada antes del juego; el juego, al llegar, juega aparte desde
    la sala 1 (el registro es de la otra). Lo hecho ante la partida pintada
    no se juega contra la sala 1, y la otra pestaña no se entera de nada."""

    def tearDown(self):
        primera = self.d.window_handles[0]
        for pestana in self.d.window_handles[1:]:
            self.d.switch_to.window(pestana)
            self.d.close()
        self.d.switch_to.window(primera)
        super().tearDown()

    def test_lo_hecho_ante_otra_pantalla_no_se_juega(self):
        _, s = self.sitio_servido()
        self.d.get(s.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        self.abrir(s.url)
        self.orden("coger churro")
        self.esperar(lambda: self.js("return (localStorage.getItem('zarpon.pantalla') || '').endsWith('churro')"),
                     "no se apunta la pantalla")
        guardado = self.js("return JSON.stringify(Object.entries(localStorage).sort())")
        self.d.switch_to.new_window("tab")
        retener = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RETENER_JUEGO})
        try:
            self.d.get(s.url)
            self.esperar(lambda: self.lista(), "no se pinta la pantalla de la sesión")
            self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
            self.orden("puerta")
            self.pulsar("Command3")
            self.el("Text1").send_keys("mirar")
            self.js("soltarJuego()")
            self.esperar(self.arrancado, "el juego no arranca al soltarlo")
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", retener)
        # Juega aparte, desde la sala 1, y lo dice; nada de lo hecho antes se
        # ha jugado, y lo tecleado sin mandar sigue en la caja.
        self.esperar(lambda: not self.js("return document.getElementById('OtraPestana').hidden"),
                     "no dice que el juego está en otra pestaña")
        self.assertEqual(self.lista()[:len(SALA1_PRINCIPIO)], SALA1_PRINCIPIO)
        self.assertEqual(len(self.lista()), SALA1_LINEAS)
        self.assertEqual(self.transcripcion()[:len(SALA1_PRINCIPIO)], SALA1_PRINCIPIO)
        self.assertEqual(len(self.transcripcion()), SALA1_LINEAS)
        self.assertEqual(self.el("Text1").get_attribute("value"), "mirar")
        # El registro de la otra, tal cual.
        self.assertEqual(self.js("return JSON.stringify(Object.entries(localStorage).sort())"), guardado)


def copiar_sitio_de(origen, destino):
    shutil.copytree(origen, destino, dirs_exist_ok=True)


# --- 2. Una copia por carpeta ---------------------------------------------------

class DosCopias(Prueba):
    def setUp(self):
        super().setUp()
        self.raiz = os.path.join(self.carpeta, "raiz")
        for copia in ("a", "b"):
            copiar_sitio(os.path.join(self.raiz, copia))
        with open(os.path.join(self.raiz, "nada.txt"), "w") as f:
            f.write("nada\n")
        self.s = self.servidor(self.raiz)
        self.a = self.s.url + "a/"
        self.b = self.s.url + "b/"

    def instalar(self, url):
        self.abrir(url)
        self.trabajador_quieto(os.path.join(self.raiz, url[len(self.s.url):]))
        self.abrir(url)
        self.assertTrue(self.js("return !!navigator.serviceWorker.controller"), url)

    def test_cada_una_su_partida(self):
        # Una partida.dat de antes, sin carpeta: se la queda la primera copia
        # que la encuentra.
        self.d.get(self.s.url + "nada.txt")
        self.js("localStorage.setItem('partida.dat', arguments[0])", " 0  0  0  0  2  1  0  0  0\r\n")
        self.abrir(self.a)
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), SALA2)
        self.assertEqual(self.js("return [localStorage.getItem('partida.dat'), localStorage.getItem('/a/partida.dat')]"),
                         [None, " 0  0  0  0  2  1  0  0  0\r\n"])
        self.pulsar("Guardar")
        # La otra copia no ve la partida de la primera, y guarda la suya.
        self.abrir(self.b)
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), [CARGA_FALLIDA])
        self.orden("coger churro")
        self.pulsar("Guardar")
        self.assertEqual(self.js("return [localStorage.getItem('/a/partida.dat'), localStorage.getItem('/b/partida.dat'),"
                                 " localStorage.getItem('partida.dat')]"),
                         [" 0  0  0  0  2  1  0  0  0\r\n", " 0  0  0  0  1  1  0  0  0\r\n", None])
        self.abrir(self.a)
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), SALA2)

    def test_las_dos_sin_red(self):
        self.instalar(self.a)
        self.pulsar("Guardar")
        self.instalar(self.b)
        self.orden("coger churro")
        self.orden("puerta")
        self.pulsar("Guardar")
        nombres = sorted(self.cachés())
        self.assertEqual(len(nombres), 2, nombres)
        self.assertTrue(any(self.a in n for n in nombres), nombres)
        self.assertTrue(any(self.b in n for n in nombres), nombres)
        self.s.apagar()
        for url, guardada in ((self.a, SALA1_PRINCIPIO), (self.b, SALA2[:3])):
            with self.subTest(url):
                self.abrir(url)
                self.pulsar("Cargar")
                self.assertEqual(self.lista()[:3], guardada)
                self.pulsar("Command3")
                self.assertEqual(self.lista(), ["- Llaves del coche"] + (["- Churro"] if url == self.b else []))

    def test_solo_la_entrada_es_el_juego(self):
        self.instalar(self.a)
        casos = [
            # dirección dentro de la copia, es el juego
            ("", True),
            ("index.html", True),
            ("?desde=movil", True),
            ("noexiste.html", False),
            ("img/", False),
        ]
        for camino, juego in casos:
            with self.subTest(camino):
                self.d.get(self.a + camino)
                if juego:
                    self.esperar(self.arrancado, "el juego no arranca")
                else:
                    self.assertIsNone(self.js("return document.getElementById('Form1')"))
                    self.assertNotEqual(self.d.title, "El Zarpón")


# --- 3. Los fallos al arrancar se dicen ------------------------------------------

class Fallos(Prueba):
    def test_arranque_fallido(self):
        casos = [
            # nombre, fallos del servidor, cabeceras, sin WebAssembly, mensaje
            ("conexión cortada a media descarga de zarpon.wasm", {"/zarpon.wasm": "cortada"}, {}, False, FALLO_RED),
            ("conexión cortada antes de zarpon.wasm", {"/zarpon.wasm": "vacia"}, {}, False, FALLO_RED),
            ("conexión cortada antes de zarpon.js", {"/zarpon.js": "vacia"}, {}, False, FALLO_RED),
            ("falta zarpon.wasm", {"/zarpon.wasm": "falta"}, {}, False, FALLO_FALTA_WASM),
            ("falta zarpon.js", {"/zarpon.js": "falta"}, {}, False, FALLO_FALTA_JS),
            ("el servidor prohíbe WebAssembly", {}, {"Content-Security-Policy": "script-src 'self'"}, False, FALLO_WASM),
            ("navegador sin WebAssembly", {}, {}, True, FALLO_WASM),
        ]
        for i, (nombre, fallos, cabeceras, sin_wasm, mensaje) in enumerate(casos):
            # La página guardada para jugar sin red guarda también su cabecera:
            # con la política del servidor, volver a intentarlo no la quita.
            reintentar = not cabeceras
            with self.subTest(nombre):
                # Cada caso en su servidor, un origen que el navegador no ha visto.
                raiz = os.path.join(self.carpeta, "raiz-%d" % i)
                copiar_sitio(raiz)
                s = self.servidor(raiz)
                s.fallos.update(fallos)
                s.cabeceras.update(cabeceras)
                guion = None
                if sin_wasm:
                    guion = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                   {"source": "delete window.WebAssembly;"})["identifier"]
                self.d.get(s.url)
                self.comprobar_sin_juego(mensaje)
                if not reintentar:
                    continue
                # Arreglado el problema, volver a intentarlo es jugar.
                s.fallos.clear()
                s.cabeceras.clear()
                if guion:
                    self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": guion})
                self.pulsar("Reintentar")
                self.esperar(self.arrancado, "volver a intentarlo no arranca el juego")
                self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                self.assertTrue(self.fallo_a_la_vista() is False)
                for enlace in ("Descargar", "AbrirPartida"):
                    self.assertTrue(self.el(enlace).is_enabled(), enlace)

    def test_carga_que_no_acaba(self):
        # zarpon.wasm llega a medias y se queda ahí. Es la primera vez que se
        # juega en esta copia: la sala 1 ya está a la vista y Form1 atiende,
        # ocupado, y lo que se manda o se pulsa espera al juego. Al rato la
        # página dice que tarda; cuando llega el resto, se juega en orden, y
        # lo tecleado después sigue en la caja, con el foco.
        _, s = self.sitio_servido()
        s.fallos["/zarpon.wasm"] = "colgada"
        self.d.get(s.url)
        self.esperar(lambda: self.lista(), "no se pinta la sala 1: %s" % self.estado_de_la_pagina())
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        self.assertEqual(len(self.lista()), SALA1_LINEAS)
        self.assertFalse(self.js("return document.getElementById('Form1').inert"))
        self.assertEqual(self.js("return document.getElementById('Form1').getAttribute('aria-busy')"), "true")
        self.orden("coger churro")
        self.assertEqual(self.el("Text1").get_attribute("value"), "")
        self.pulsar("Command3")
        self.el("Text1").send_keys("mirar")
        self.esperar(self.fallo_a_la_vista, "no se dice nada: %s" % self.estado_de_la_pagina(), segundos=90)
        self.assertEqual(self.el("FalloTexto").text, FALLO_LENTO)
        self.assertEqual(self.el("Reintentar").text, REINTENTAR)
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        s.soltar.set()
        self.esperar(self.arrancado, "el juego no arranca cuando llega zarpon.wasm")
        self.assertFalse(self.fallo_a_la_vista())
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.assertEqual(self.transcripcion()[SALA1_LINEAS:],
                         ["> coger churro", "Vale, he cogido un churro", "> [OBJETOS ]", "- Llaves del coche", "- Churro"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "mirar")
        self.assertEqual(self.foco(), "Text1")

    def test_sin_sala_1_antes_del_juego(self):
        # Con una sesión que retomar sin la pantalla que apunta el juego junto
        # a ella, en cualquier lengua, lo que hay que pintar lo sabe el juego:
        # hasta que llega, Form1 espera, vacío.
        casos = [
            # nombre, claves guardadas, dirección
            ("con una sesión guardada", {"zarpon.sesion": "x"}, ""),
            ("con una sesión guardada, en inglés", {"zarpon.sesion": "x"}, "?idioma=en"),
        ]
        for i, (nombre, claves, direccion) in enumerate(casos):
            with self.subTest(nombre):
                raiz = os.path.join(self.carpeta, "raiz-%d" % i)
                copiar_sitio(raiz)
                s = self.servidor(raiz)
                self.d.get(s.url + "manifest.webmanifest")
                for clave, valor in claves.items():
                    self.js("localStorage.setItem(arguments[0], arguments[1])", clave, valor)
                s.fallos["/zarpon.wasm"] = "colgada"
                self.d.get(s.url + direccion)
                self.esperar(lambda: self.js("return document.readyState === 'complete'"), "la página no carga")
                self.assertTrue(self.js("return document.getElementById('Form1').inert"))
                self.assertEqual(self.lista(), [])
                s.soltar.set()
                self.esperar(self.arrancado, "el juego no arranca cuando llega zarpon.wasm")
                self.assertTrue(self.lista())

    def test_desde_el_disco(self):
        copia = os.path.join(self.carpeta, "sitio")
        copiar_sitio(copia)
        self.d.get("file://" + os.path.join(copia, "index.html"))
        self.comprobar_sin_juego(FALLO_FICHERO)

    def test_enlaces_de_la_partida_hasta_que_se_juega(self):
        # Mientras no llega zarpon.wasm, los enlaces de la partida no hacen
        # como que funcionan.
        _, s = self.sitio_servido()
        s.fallos["/zarpon.wasm"] = "falta"
        self.d.get(s.url)
        for enlace in ("Descargar", "AbrirPartida"):
            self.assertFalse(self.el(enlace).is_enabled(), enlace)

    def test_parada_en_mitad_de_la_partida(self):
        _, s = self.sitio_servido()
        self.abrir(s.url)
        self.js("localStorage.setItem('partida.dat', arguments[0])", DERROTA)
        self.orden("coger churro")
        # El motor se para como se para por un error (abort de Emscripten).
        self.js("try { abort('prueba'); } catch (e) {}")
        self.comprobar_sin_juego(FALLO_PARADO, arrancado=True)
        # Ya no atiende a nada, y lo que había a la vista sigue ahí.
        lista = ["Vale, he cogido un churro"]
        ActionChains(self.d).move_to_element(self.el("Command3")).click().perform()
        ActionChains(self.d).move_to_element(self.el("Text1")).click().send_keys("puerta" + Keys.ENTER).perform()
        self.js("document.getElementById('Guardar').click(); document.getElementById('Command1').click()")
        self.assertEqual(self.lista(), lista)
        self.assertEqual(self.js("return localStorage.getItem('partida.dat')"), DERROTA)


# --- 4. Órdenes enormes ------------------------------------------------------------

class OrdenesHostiles(Prueba):
    def test_ordenes_enormes(self):
        dos_megas = "a" * (2 * 1024 * 1024)
        casos = [
            # nombre, cómo llega a la caja, texto, lo que queda en la caja, respuesta
            ("2 MB pegados", "pegar", dos_megas, MAXIMO_ORDEN, NO_ENTIENDO),
            ("2 MB puestos por un guion", "guion", dos_megas, len(dos_megas), NO_ENTIENDO),
            ("2 M de eñes puestas por un guion", "guion", "ñ" * (2 * 1024 * 1024), 2 * 1024 * 1024, NO_ENTIENDO),
            ("un carácter nulo delante", "guion", "\x00coger churro", 13, {"Vale, he cogido un churro"}),
        ]
        _, s = self.sitio_servido()
        self.d.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": s.url[:-1], "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        for nombre, como, texto, largo, respuestas in casos:
            with self.subTest(nombre):
                # Cada caso en la sala 1: recargar seguiría la sesión del anterior.
                self.abrir(s.url)
                self.js("localStorage.clear()")
                self.abrir(s.url)
                caja = self.el("Text1")
                if como == "pegar":
                    caja.click()
                    escrito = self.js_async("""
                        var listo = arguments[arguments.length - 1];
                        navigator.clipboard.writeText(arguments[0]).then(() => listo(true), e => listo(String(e)));""",
                                            texto)
                    self.assertTrue(escrito)
                    ActionChains(self.d).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
                else:
                    self.js("var c = document.getElementById('Text1'); c.value = arguments[0]; c.focus()", texto)
                self.assertEqual(self.js("return document.getElementById('Text1').value.length"), largo)
                caja.send_keys(Keys.ENTER)
                lista = self.lista()
                self.assertEqual(len(lista), 1, lista[:3])
                self.assertIn(lista[0], respuestas)
                self.assertFalse(self.fallo_a_la_vista(), self.estado_de_la_pagina())
                # El juego sigue.
                self.orden("puerta")
                self.assertEqual(self.lista(), SALA2)


# --- 5. El final se sigue leyendo ----------------------------------------------------

class Final(Prueba):
    def derrota(self):
        _, s = self.sitio_servido()
        self.d.get(s.url)
        self.js("localStorage.setItem('partida.dat', arguments[0])", DERROTA)
        self.abrir(s.url)
        self.pulsar("Cargar")
        self.orden("correr hacia el coche")
        self.esperar(lambda: self.js("return document.getElementById('Form3').open"), "no sale el final")

    def arrastrar_sobre(self, elemento):
        """Arrastra el ratón desde el principio del texto de un elemento
        hasta su mitad."""
        ancho = self.js("var r = document.createRange(); r.selectNodeContents(arguments[0]);"
                        "return r.getBoundingClientRect().width", elemento)
        caja = elemento.rect
        (ActionChains(self.d).move_to_element_with_offset(elemento, -caja["width"] / 2 + 1, 0)
         .click_and_hold().move_by_offset(ancho / 2, 0).release().perform())

    def test_texto_del_final_se_copia(self):
        self.derrota()
        # El texto del final se puede seleccionar y copiar, y el foco sigue en Fin.
        self.js("window.copiado = null; document.addEventListener('copy', function () {"
                " window.copiado = getSelection().toString(); });")
        self.arrastrar_sobre(self.el("Form3Label1"))
        seleccion = self.js("return getSelection().toString()")
        self.assertGreater(len(seleccion), 3)
        self.assertTrue(DERROTA_TITULAR.startswith(seleccion), seleccion)
        self.assertEqual(self.foco(), "Form3Command1")
        ActionChains(self.d).key_down(Keys.CONTROL).send_keys("c").key_up(Keys.CONTROL).perform()
        self.esperar(lambda: self.js("return window.copiado"), "no se copia")
        self.assertEqual(self.js("return window.copiado"), seleccion)

    def test_lista_legible_al_acabar(self):
        self.derrota()
        lista = [l for l in self.lista() if l.strip()]
        self.assertTrue(lista)
        self.pulsar("Form3Command1")
        self.esperar(lambda: not self.js("return document.getElementById('Otra').hidden"), "no acaba")
        # Nada por encima de la lista es inerte.
        self.assertFalse(self.js("""
            for (var e = document.getElementById('List1'); e; e = e.parentElement) if (e.inert) return true;
            return false;"""))
        # La lista sigue en el árbol de accesibilidad, línea a línea.
        arbol = self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        nombres = {n.get("name", {}).get("value") for n in arbol if not n.get("ignored")}
        roles = {n.get("role", {}).get("value") for n in arbol if not n.get("ignored")}
        self.assertIn("list", roles)
        for linea in lista:
            self.assertIn(linea, nombres)
        # Y se puede seleccionar con el ratón.
        self.arrastrar_sobre(self.d.find_element(By.CSS_SELECTOR, "#List1 li"))
        seleccion = self.js("return getSelection().toString()")
        self.assertGreater(len(seleccion), 3)
        self.assertTrue(lista[0].startswith(seleccion), seleccion)
        # Los controles no atienden, uno a uno.
        for control in ("Command1", "Command2", "Command3", "Command4", "Guardar", "Cargar", "Acercade", "Text1"):
            self.assertFalse(self.el(control).is_enabled(), control)


# --- 7. La política de seguridad de la página -----------------------------------------

VIGILAR_POLITICA = """
window.violaciones = [];
document.addEventListener('securitypolicyviolation', function (e) {
  window.violaciones.push(e.effectiveDirective + ' ' + e.blockedURI);
});"""


class Politica(Prueba):
    def violaciones(self):
        return self.js("return window.violaciones")

    def test_partida_sin_violaciones(self):
        raiz, s = self.sitio_servido()
        descargas = os.path.join(self.carpeta, "descargas")
        os.makedirs(descargas)
        self.d.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": descargas})
        self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": VIGILAR_POLITICA})
        self.abrir(s.url)
        # La política está puesta y se cumple: ni guiones dentro de la página
        # ni dibujos de fuera.
        self.js("var s = document.createElement('script'); s.textContent = 'window.enLaPagina = 1';"
                "document.head.appendChild(s); var i = new Image(); i.src = 'https://ejemplo.invalid/x.png';")
        self.esperar(lambda: len(self.violaciones()) == 2, "la política no se queja: %s" % self.violaciones())
        self.assertEqual(sorted(self.violaciones()), ["img-src https://ejemplo.invalid/x.png", "script-src-elem inline"])
        self.assertIsNone(self.js("return window.enLaPagina"))
        self.js("window.violaciones = []")
        self.d.get_log("browser")
        # Una partida corta: órdenes, botones, ayuda, guardar, bajar y abrir la
        # partida, y el final.
        self.abrir(s.url)
        self.orden("coger churro")
        for boton in ("Command1", "Command2", "Command3", "Acercade"):
            self.pulsar(boton)
        self.esperar(lambda: self.js("var i = document.getElementById('Image3'); return i.complete && i.naturalWidth == 300"),
                     "no se ve la ayuda")
        self.pulsar("Guardar")
        self.pulsar("Descargar")
        fichero = os.path.join(descargas, "partida.dat")
        self.esperar(lambda: os.path.exists(fichero), "no se descarga")
        self.orden("puerta")
        self.el("Fichero").send_keys(fichero)
        self.esperar(lambda: self.lista()[:1] == SALA1_PRINCIPIO[:1], "no se abre la partida")
        self.trabajador_quieto(raiz)
        self.abrir(s.url)
        self.pulsar("Cargar")
        self.pulsar("Command4")
        self.esperar(lambda: not self.js("return document.getElementById('Otra').hidden"), "no acaba")
        self.assertEqual(self.violaciones(), [])
        quejas = [m["message"] for m in self.d.get_log("browser") if "Content Security Policy" in m["message"]]
        self.assertEqual(quejas, [])


def main():
    global ARGS
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("--fuente", required=True, help="la carpeta web de las fuentes")
    p.add_argument("--salvo", nargs="+", default=[], metavar="CLASE", help="todas las clases menos estas")
    p.add_argument("clases", nargs="*")
    ARGS = p.parse_args()
    ARGS.sitio = os.path.abspath(ARGS.sitio)
    ARGS.fuente = os.path.abspath(ARGS.fuente)
    # Las que se nombren (Clase o Clase.test_...); si no, todas las clases
    # del fichero.
    comun.correr(sys.modules[__name__], ARGS.clases, ARGS.salvo)


if __name__ == "__main__":
    main()
