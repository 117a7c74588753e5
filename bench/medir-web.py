#!/usr/bin/python3
# Medidas del juego en el navegador, en un Chromium sin pantalla. No es una
# prueba: escribe cifras, cada una junto a su suelo medido en la misma pasada.
#
#   arranque  Cada forma de empezar, de la navegación a la pantalla pintada con
#             la caja de órdenes lista, y aparte hasta que atiende el juego
#             mismo (Form1 ya no está ocupado): la primera visita en
#             castellano y en inglés (sin caché, sin trabajador de servicio y
#             sin sesión), y, con --solo vuelve y sinred, quien vuelve con una
#             partida a medias en cada lengua (la sesión se siembra jugando
#             unas órdenes en el mismo perfil; cada carga, sin caché y sin
#             trabajador de servicio) y quien vuelve sin red (el servidor
#             apagado, de lo que guardó el trabajador de servicio). El suelo
#             de cada una es la página estática con la pantalla que enseña
#             el juego al atender en esa lengua: los mismos controles,
#             dibujos, letra y textos, sin guiones ni WebAssembly (y sin red,
#             servida por el trabajador de servicio más sencillo). Todas se
#             miden a vueltas, juego y suelo alternados.
#   bytes     Lo que sirve el servidor a un perfil nuevo, primero para la
#             página y después con lo que guarda el trabajador de servicio
#             para jugar sin red, frente a cada fichero bajado una vez (el
#             suelo); en castellano y en inglés. Y lo que baja la página hasta
#             poder jugar según ella misma (Resource Timing), fichero a
#             fichero, en el escritorio (1 píxel por punto) y en un móvil
#             (3), en las dos lenguas, frente a su tope de 300 KiB. Con
#             --antes, también la primera visita a otro sitio.
#   turno     De Intro en la caja de órdenes a la lista cambiada y al
#             siguiente fotograma, frente a la misma lista rehecha en
#             JavaScript sin motor (el suelo).
#
# Cada cifra sale también como razón a su suelo, que es lo único que vale
# comparar entre pasadas. Con --otro NOMBRE=SITIO, la primera visita en
# cada lengua a otro sitio (otra compilación, otra forma de traer el juego)
# se mide en las mismas vueltas, frente a su propio suelo.
#
# Las sondas que se instalan en la página están en bench/sondas/.
#
# Uso: /usr/bin/python3 bench/medir-web.py --sitio build-web/sitio [-n 15]
#      [--solo arranque,vuelve,sinred,bytes,turno] [--otro antes=otro/sitio]
import argparse
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "pruebas"))
import comun  # noqa: E402

SONDAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sondas")


def sonda(nombre):
    """Un guion de bench/sondas/, que se da tal cual a la página."""
    with open(os.path.join(SONDAS, nombre), encoding="utf-8") as f:
        return f.read()


# Se instala en cada página antes que nada: apunta cuándo está la pantalla
# pintada con la caja lista y el fotograma siguiente, y cuándo atiende el
# juego mismo.
SONDA_ARRANQUE = sonda("pagina-arranque.js")
# Intro en Text1: cuándo cambia la lista y cuándo llega el fotograma siguiente.
SONDA_TURNO = sonda("pagina-turno.js")
# El suelo del turno: la misma lista rehecha sin motor, con las líneas que
# dio el juego.
SUELO_TURNO = sonda("suelo-turno.js")
# Lo que ha bajado la página hasta que atiende el juego mismo.
BYTES_PAGINA = sonda("pagina-bytes.js")
# El trabajador de servicio del suelo para el arranque sin red.
TRABAJADOR_SUELO = "suelo-trabajador.js"

def ordenes_de(lengua):
    """Las órdenes de la partida ganadora de tests/transcripciones (01), en
    castellano o en inglés."""
    fichero = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "transcripciones",
                           "" if lengua == "es" else lengua, "01_camino_ganador.txt")
    with open(fichero, encoding="utf-8") as f:
        return [l[2:].rstrip("\n") for l in f if l.startswith("> ") and not l.startswith("> [")]


# Hasta el garaje por el camino ganador, y tres órdenes más.
ORDENES = ordenes_de("es")[:17] + ["MIRAR", "NO SE QUE HACER", "DAR REVISTA VIGILANTE"]
# Las que juega quien vuelve antes de irse: una partida a medias.
ORDENES_SEMBRADAS = 5


# El servidor del sitio (que cuenta lo que sirve: cada fichero, lo que ocupa
# la primera vez que se sirve, y todo lo servido, porque el trabajador de
# servicio vuelve a pedir cada fichero sin caché al guardarlo) y el Chromium
# sin pantalla, los de las pruebas de la página.
Servidor = comun.Servidor


# Las lenguas del navegador con las que se mide cada edición.
LENGUAS = {"es": "es-ES,es", "en": "en-US,en"}

PARTES = ("arranque", "vuelve", "sinred", "bytes", "turno")


def chromium(perfil, lengua="es"):
    return comun.abrir_chromium(perfil, lengua=None, preferencias={"intl.accept_languages": LENGUAS[lengua]})


def mediana(xs):
    return "%.1f (%.1f–%.1f)" % (statistics.median(xs), min(xs), max(xs))


def razon(x, suelo):
    return x / suelo


TOPE_HASTA_JUGAR = 300 * 1024

# La página tal como está a la vista, sin guiones: el suelo de la pantalla que
# enseña.
FOTO = "return '<!doctype html>\\n' + document.documentElement.outerHTML;"


def pagina_suelo(foto):
    """La página estática: la pantalla que enseña el juego al atender (foto),
    sin ningún guion, con Form1 usable."""
    texto = re.sub(r"<script\b[^>]*>.*?</script>\n?", "", foto, flags=re.S)
    texto = texto.replace(' inert=""', "").replace(' aria-busy="true"', "")
    if "<script" in texto or 'id="List1"' not in texto:
        raise SystemExit("medir-web.py: la foto de la página no vale de suelo (¿ha cambiado index.html?)")
    return texto


def medir_primera_visita(d, servidor):
    """Bytes servidos a un perfil nuevo: hasta poder jugar, con lo que guarda
    el trabajador de servicio, y en total."""
    d.get(servidor.url)
    WebDriverWait(d, 30).until(lambda d: d.execute_script(
        "return !document.getElementById('Form1').inert && document.readyState === 'complete'"))
    pagina = sum(servidor.primera.values())
    # El trabajador toma la página cuando ya ha guardado todo, y después
    # guarda los dibujos de la lengua en la que se juega: se espera a que el
    # servidor lleve un segundo sin servir nada.
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
    esperar_servidor_quieto(servidor)
    return {"pagina": pagina, "todo": sum(servidor.primera.values()), "servido": sum(servidor.bytes.values()),
            "por_fichero": sorted(((r, servidor.primera[r], servidor.bytes[r]) for r in servidor.primera),
                                  key=lambda x: -x[1])}


def esperar_servidor_quieto(servidor):
    servido = -1
    while servido != sum(servidor.bytes.values()):
        servido = sum(servidor.bytes.values())
        time.sleep(1)


# Dónde se cuentan los bytes hasta poder jugar: nombre, ancho y alto en puntos,
# píxeles por punto y si es un móvil.
PANTALLAS = [
    ("escritorio", 1000, 800, 1, False),
    ("móvil", 412, 915, 3, True),
]


def medir_hasta_jugar(d, url, pantalla):
    """Bytes que cuenta la página hasta que atiende el juego, con un perfil
    nuevo y esa pantalla: el total y cada fichero."""
    _, ancho, alto, por_punto, movil = pantalla
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": ancho, "height": alto, "deviceScaleFactor": por_punto, "mobile": movil})
    d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SONDA_ARRANQUE})
    d.get(url)
    return d.execute_async_script(BYTES_PAGINA)


# --- Las formas de empezar ------------------------------------------------------

class Arranque:
    """Una forma de empezar: el juego y su suelo, cada uno en su dirección, en
    el Chromium de su lengua, con lo que hay que hacer antes de cada carga."""

    def __init__(self, nombre, d, servidor, carpeta, clave, primera_visita=True, sin_red=False):
        self.nombre = nombre
        self.d = d
        self.servidor = servidor
        self.carpeta = carpeta
        self.clave = clave
        self.primera_visita = primera_visita
        self.sin_red = sin_red
        self.servidor_suelo = servidor
        self.tiempos = {"juego": [], "suelo": [], "motor": []}

    @property
    def url_suelo(self):
        return self.servidor_suelo.url + "suelo-%s.html" % self.clave

    def antes_de_cargar(self):
        d = self.d
        d.get("about:blank")
        # Sin red, de lo que guardó el trabajador de servicio; con red, ni
        # caché ni trabajador de servicio, como quien llega de nuevas o
        # vuelve mucho después.
        d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": not self.sin_red})
        if self.primera_visita:
            # Como la primera visita, también sin sesión guardada.
            d.execute_cdp_cmd("Storage.clearDataForOrigin",
                              {"origin": self.servidor.url.rstrip("/"), "storageTypes": "all"})

    def cargar(self, url):
        self.antes_de_cargar()
        self.d.get(url)
        return self.d.execute_async_script("var listo = arguments[0]; window.__listo.then(listo);")

    def hacer_suelo(self):
        """Carga el juego una vez y guarda su pantalla como el suelo."""
        self.antes_de_cargar()
        self.d.get(self.servidor.url)
        self.d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
        with open(os.path.join(self.carpeta, "suelo-%s.html" % self.clave), "w", encoding="utf-8") as f:
            f.write(pagina_suelo(self.d.execute_script(FOTO)))
        self.despues_de_cargar()

    def vuelta(self, guardar, suelo_primero):
        orden = [("suelo", self.url_suelo), ("juego", self.servidor.url)]
        for nombre, url in (orden if suelo_primero else orden[::-1]):
            t = self.cargar(url)
            if guardar:
                self.tiempos[nombre].append(t)
            if nombre == "juego":
                motor = self.d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
                if guardar:
                    self.tiempos["motor"].append(motor)
                self.despues_de_cargar()

    def despues_de_cargar(self):
        # La primera visita apunta al trabajador de servicio, que se pone a
        # bajar y guardar todo el sitio: se borra ya, para que no lo haga a
        # la vez que se mide la carga siguiente, de esta forma de empezar o
        # de otra.
        if self.primera_visita:
            self.antes_de_cargar()


def sembrar_sesion(d, url, lengua):
    """Una partida a medias en el almacén del navegador: unas órdenes jugadas."""
    d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    d.get(url)
    d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
    caja = d.find_element(By.ID, "Text1")
    for o in ordenes_de(lengua)[:ORDENES_SEMBRADAS]:
        antes = d.execute_script("return document.getElementById('List1').textContent")
        caja.send_keys(o + Keys.ENTER)
        WebDriverWait(d, 10).until(lambda d: d.execute_script(
            "return document.getElementById('List1').textContent") != antes)


def preparar_sin_red(caso, tmp):
    """La visita de antes, con la que el trabajador de servicio lo guarda todo
    (el del juego y el del suelo), y después, el servidor apagado."""
    d = caso.d
    d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": False})
    d.get(caso.servidor.url)
    d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
    esperar_servidor_quieto(caso.servidor)
    caso.hacer_suelo()
    # El suelo, en otra dirección, con su trabajador de servicio, que guarda
    # lo que pasa por él: dos cargas con él al mando.
    caso.servidor_suelo = Servidor(caso.carpeta)
    d.get(caso.url_suelo)
    d.execute_async_script(
        "var listo = arguments[1]; navigator.serviceWorker.register(arguments[0])"
        ".then(function () { return navigator.serviceWorker.ready; }).then(function () { listo(); });",
        TRABAJADOR_SUELO)
    for _ in range(2):
        d.get(caso.url_suelo)
        d.execute_async_script("var listo = arguments[0]; window.__listo.then(listo);")
    WebDriverWait(d, 10).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
    esperar_servidor_quieto(caso.servidor_suelo)
    caso.servidor.apagar()
    caso.servidor_suelo.apagar()


def medir_arranques(casos, n):
    """Todas las formas de empezar, a vueltas: en cada vuelta, cada una,
    juego y suelo (uno primero una vuelta y el otro la siguiente). La primera
    vuelta calienta."""
    for vuelta in range(n + 1):
        for caso in casos:
            caso.vuelta(vuelta > 0, vuelta % 2 == 1)


def medir_turnos(d, url, url_suelo):
    """Intro → lista cambiada y → fotograma siguiente, juego y suelo."""
    d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    turnos = {"juego": [], "suelo": []}
    respuestas = []
    for nombre, direccion in (("juego", url), ("suelo", url_suelo)):
        for _ in range(3):
            # Cada vez, una partida nueva.
            d.get("about:blank")
            d.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": url.rstrip("/"), "storageTypes": "all"})
            d.get(direccion)
            d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
            if nombre == "suelo":
                d.execute_script(SUELO_TURNO, respuestas)
            d.execute_script(SONDA_TURNO)
            caja = d.find_element(By.ID, "Text1")
            for o in ORDENES:
                caja.send_keys(o + Keys.ENTER)
                if nombre == "juego" and len(respuestas) < len(ORDENES):
                    respuestas.append(d.execute_script(
                        "return [...document.querySelectorAll('#List1 li')].map(l => l.textContent)"))
            WebDriverWait(d, 10).until(lambda d: d.execute_script("return window.__turnos.length") == len(ORDENES))
            turnos[nombre] += d.execute_script("return window.__turnos")
    return turnos


# --- El informe -----------------------------------------------------------------

def informe_arranques(casos, n):
    m = statistics.median
    print("Arranque: de la navegación a la pantalla pintada y la caja lista, y hasta que atiende el juego")
    print("mismo, frente a la página estática con la misma pantalla (ms, mediana (mín–máx), n=%d)" % n)
    for caso in casos:
        t = caso.tiempos
        print("  %s:" % caso.nombre)
        print("    juego: %s; hasta que atiende: %s" % (mediana(t["juego"]), mediana(t["motor"])))
        print("    suelo: %s" % mediana(t["suelo"]))
        print("    pintada y lista / suelo = %.2f (tope 1.15); atiende / suelo = %.2f (tope 1.30)"
              % (razon(m(t["juego"]), m(t["suelo"])), razon(m(t["motor"]), m(t["suelo"]))))
        # Y vuelta a vuelta: el juego y su suelo se cargan uno tras otro, con
        # la máquina igual de ocupada; con otros trabajando a la vez, esta
        # razón se mueve menos que la de las medianas.
        print("    vuelta a vuelta, mediana de las razones: pintada y lista %.2f; atiende %.2f"
              % (m(j / s for j, s in zip(t["juego"], t["suelo"])),
                 m(a / s for a, s in zip(t["motor"], t["suelo"]))))


def informe_bytes(visitas, hasta_jugar, antes=None):
    for lengua, visita in visitas.items():
        print("Bytes de la primera visita, en %s:" % lengua)
        print("  la página hasta poder jugar: %d (%.0f KiB)" % (visita["pagina"], visita["pagina"] / 1024))
        print("  con todo lo que guarda para jugar sin red: %d (%.0f KiB) de 1 MiB"
              % (visita["todo"], visita["todo"] / 1024))
        print("  servido en total: %d (%.0f KiB); suelo, cada fichero una vez: %d (%.0f KiB)"
              % (visita["servido"], visita["servido"] / 1024, visita["todo"], visita["todo"] / 1024))
        print("  servido / suelo = %.2f (tope 1.00)" % razon(visita["servido"], visita["todo"]))
        print("    %-36s %7s %7s" % ("fichero", "ocupa", "servido"))
        for ruta, tam, servido in visita["por_fichero"]:
            print("    %-36s %7d %7d%s" % (ruta, tam, servido, "  (%.0f veces)" % (servido / tam) if servido > tam else ""))
    if "en" in visitas and "es" in visitas:
        print("La primera visita en inglés / en castellano, servido en total = %.2f (tope 1.10)"
              % razon(visitas["en"]["servido"], visitas["es"]["servido"]))
    if antes:
        print("La primera visita al sitio de --antes: %d (%.0f KiB) servido en total" % (antes, antes / 1024))
        for lengua, visita in visitas.items():
            print("  en %s / antes = %.2f (tope 1.10)" % (lengua, razon(visita["servido"], antes)))
    print("Bytes hasta poder jugar, según la página (Resource Timing, hasta que atiende el juego):")
    for lengua, (nombre, ancho, alto, por_punto, _), b in hasta_jugar:
        print("  en %s, %s, %dx%d a %d píxel(es) por punto: %d (%.0f KiB); / 300 KiB = %.2f (tope 1.00)"
              % (lengua, nombre, ancho, alto, por_punto, b["total"], b["total"] / 1024,
                 razon(b["total"], TOPE_HASTA_JUGAR)))
        for ruta, transferido, cuerpo, quien in sorted(b["ficheros"], key=lambda f: -f[1]):
            print("    %-36s %7d (cuerpo %d, %s)" % (ruta, transferido, cuerpo, quien))


def informe_turnos(turnos):
    m = statistics.median
    proceso = [t[0] for t in turnos["juego"]]
    fotograma = [t[1] for t in turnos["juego"]]
    suelo_proceso = [t[0] for t in turnos["suelo"]]
    suelo_fotograma = [t[1] for t in turnos["suelo"]]
    print("Un turno, de Intro a la lista cambiada / al fotograma siguiente (ms, n=%d):" % len(proceso))
    print("  juego: %s / %s" % (mediana(proceso), mediana(fotograma)))
    print("  suelo: %s / %s" % (mediana(suelo_proceso), mediana(suelo_fotograma)))
    print("  juego / suelo = %.2f / %.2f (tope del fotograma 1.30)"
          % (razon(m(proceso), m(suelo_proceso)), razon(m(fotograma), m(suelo_fotograma))))


def carga():
    return " ".join(open("/proc/loadavg").read().split()[:3])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("-n", type=int, default=15, help="vueltas de cada arranque (5 basta para ir probando)")
    p.add_argument("--solo", default=",".join(PARTES),
                   help="las partes que se miden, separadas por comas: " + ", ".join(PARTES))
    p.add_argument("--antes", help="el sitio de otra compilación, para comparar su primera visita")
    p.add_argument("--otro", action="append", default=[], metavar="NOMBRE=SITIO",
                   help="otro sitio cuya primera visita en cada lengua se mide en las mismas vueltas")
    p.add_argument("--suelos", metavar="CARPETA", help="deja ahí una copia de las páginas de los suelos, para verlas")
    a = p.parse_args()
    partes = set(a.solo.split(","))
    if not partes <= set(PARTES):
        p.error("--solo: partes que no hay: %s" % ", ".join(sorted(partes - set(PARTES))))
    sitio = os.path.abspath(a.sitio)
    tmp = tempfile.mkdtemp(prefix="zarpon-medir-")
    servidores = []
    navegadores = []

    def servidor_de(carpeta):
        servidores.append(Servidor(carpeta))
        return servidores[-1]

    def navegador(nombre, lengua):
        navegadores.append(chromium(os.path.join(tmp, "perfil-" + nombre), lengua))
        return navegadores[-1]

    def cerrar(d):
        d.quit()
        navegadores.remove(d)

    try:
        print("carga al empezar: %s" % carga())
        # --- Bytes de la primera visita, con un perfil nuevo, en cada lengua -
        if "bytes" in partes:
            visitas = {}
            for lengua in LENGUAS:
                d = navegador("bytes-" + lengua, lengua)
                visitas[lengua] = medir_primera_visita(d, servidor_de(sitio))
                cerrar(d)
            antes = None
            if a.antes:
                d = navegador("bytes-antes", "es")
                antes = medir_primera_visita(d, servidor_de(os.path.abspath(a.antes)))["servido"]
                cerrar(d)

            # --- Bytes hasta poder jugar, en el escritorio y en un móvil -----
            hasta_jugar = []
            servidor = servidor_de(sitio)
            for lengua in LENGUAS:
                for k, pantalla in enumerate(PANTALLAS):
                    d = navegador("hasta-jugar-%s-%d" % (lengua, k), lengua)
                    hasta_jugar.append((lengua, pantalla, medir_hasta_jugar(d, servidor.url, pantalla)))
                    cerrar(d)
            informe_bytes(visitas, hasta_jugar, antes)
            sys.stdout.flush()

        # --- Cada forma de empezar, juego frente a suelo ---------------------
        # Cada una en su dirección (su propio almacén y su trabajador de
        # servicio), todas sirviendo una copia del sitio con los suelos.
        carpetas = {}

        def copia(nombre, origen):
            if nombre not in carpetas:
                carpetas[nombre] = os.path.join(tmp, "sitio-" + nombre)
                shutil.copytree(origen, carpetas[nombre])
                shutil.copy(os.path.join(SONDAS, TRABAJADOR_SUELO), carpetas[nombre])
            return carpetas[nombre]

        navegador_de = {}
        casos = []
        if partes & {"arranque", "vuelve", "sinred", "turno"}:
            for lengua in LENGUAS:
                d = navegador_de[lengua] = navegador("arranque-" + lengua, lengua)
                d.execute_cdp_cmd("Network.enable", {})
                d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SONDA_ARRANQUE})
            nombre_lengua = {"es": "en castellano", "en": "en inglés"}
            if partes & {"arranque", "turno"}:
                for lengua in LENGUAS:
                    casos.append(Arranque("primera visita " + nombre_lengua[lengua], navegador_de[lengua],
                                          servidor_de(copia("sitio", sitio)), copia("sitio", sitio),
                                          "primera-" + lengua))
                for otro in a.otro:
                    nombre, _, carpeta = otro.partition("=")
                    for lengua in LENGUAS:
                        casos.append(Arranque("primera visita %s, %s (%s)" % (nombre_lengua[lengua], nombre, carpeta),
                                              navegador_de[lengua],
                                              servidor_de(copia(nombre, os.path.abspath(carpeta))),
                                              copia(nombre, os.path.abspath(carpeta)), "primera-" + lengua))
            if "vuelve" in partes:
                for lengua in LENGUAS:
                    caso = Arranque("quien vuelve con una partida a medias, " + nombre_lengua[lengua],
                                    navegador_de[lengua], servidor_de(copia("sitio", sitio)), copia("sitio", sitio),
                                    "vuelve-" + lengua, primera_visita=False)
                    sembrar_sesion(caso.d, caso.servidor.url, lengua)
                    casos.append(caso)
            for caso in casos:
                caso.hacer_suelo()
            if "sinred" in partes:
                caso = Arranque("sin red, del trabajador de servicio, en castellano", navegador_de["es"],
                                servidor_de(copia("sitio", sitio)), copia("sitio", sitio), "sinred-es",
                                primera_visita=False, sin_red=True)
                preparar_sin_red(caso, tmp)
                casos.append(caso)
        if a.suelos:
            os.makedirs(a.suelos, exist_ok=True)
            for caso in casos:
                shutil.copy(os.path.join(caso.carpeta, "suelo-%s.html" % caso.clave),
                            os.path.join(a.suelos, "%s-suelo-%s.html" % (os.path.basename(caso.carpeta), caso.clave)))
        medidos = [c for c in casos if "arranque" in partes or not c.nombre.startswith("primera")]
        if medidos:
            medir_arranques(medidos, a.n)
            informe_arranques(medidos, a.n)
        if "turno" in partes:
            caso = casos[0]
            informe_turnos(medir_turnos(caso.d, caso.servidor.url, caso.url_suelo))
        print("carga al acabar: %s" % carga())
    finally:
        for d in list(navegadores):
            d.quit()
        for s in servidores:
            s.apagar()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
