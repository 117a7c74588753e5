#!/usr/bin/python3
# Medidas del juego en el navegador, en un Chromium sin pantalla. No es una
# prueba: escribe cifras, cada una junto a su suelo medido en la misma pasada.
#
#   1. Arranque: de la navegación a la sala 1 pintada con la caja de órdenes
#      lista (y, aparte, hasta que atiende el juego mismo), frente a una
#      página estática con los mismos controles, dibujos, letra y texto pero
#      sin WebAssembly (el suelo). Cada carga, como la primera visita: sin
#      caché, sin trabajador de servicio y sin sesión; alternando juego y
#      suelo.
#   2. Bytes de la primera visita: lo que sirve el servidor a un perfil nuevo,
#      primero para la página y después con lo que guarda el trabajador de
#      servicio para jugar sin red, frente a cada fichero bajado una vez (el
#      suelo); en castellano y en inglés, y la visita en inglés frente a la
#      castellana (tope 1.10). Con --antes, también frente a la primera
#      visita a otro sitio (el de una compilación anterior, en castellano).
#   3. Bytes hasta poder jugar, contados por la propia página (Resource
#      Timing), en el escritorio (1 píxel por punto) y en un móvil (3), en
#      las dos lenguas, frente a su tope de 300 KiB (que es el de la página
#      en castellano; en inglés se dice, sin tope).
#   4. Un turno: de Intro en la caja de órdenes a la lista cambiada y al
#      siguiente fotograma, frente a la misma lista rehecha en JavaScript
#      sin motor (el suelo).
#
# Cada cifra sale también como razón a su suelo, que es lo único que vale
# comparar entre pasadas.
#
# Uso: /usr/bin/python3 bench/medir-web.py --sitio build-web/sitio [-n 15]
import argparse
import html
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

# Se instala en cada página antes que nada: apunta cuándo está la sala 1 en
# la lista, Form1 usable y la letra cargada, y el fotograma siguiente.
SONDA_ARRANQUE = r"""
window.__listo = new Promise(function (listo) {
  function mira() {
    var l = document.getElementById('List1'), f = document.getElementById('Form1');
    if (!l || !f || !l.children.length || f.inert) return false;
    document.fonts.ready.then(function () {
      requestAnimationFrame(function () { setTimeout(function () { listo(performance.now()); }, 0); });
    });
    return true;
  }
  var vigia = new MutationObserver(function () { if (mira()) vigia.disconnect(); });
  vigia.observe(document, {subtree: true, childList: true, attributes: true});
});
// Y cuándo atiende el juego mismo (Form1 ya no está ocupado): la primera vez,
// la sala 1 se pinta antes y lo que se haga espera al juego.
window.__motor = new Promise(function (listo) {
  function mira() {
    var f = document.getElementById('Form1');
    if (!f || f.inert || f.getAttribute('aria-busy') !== null) return false;
    listo(performance.now());
    return true;
  }
  var vigia = new MutationObserver(function () { if (mira()) vigia.disconnect(); });
  vigia.observe(document, {subtree: true, childList: true, attributes: true});
});
"""

# Intro en Text1: cuándo cambia la lista y cuándo llega el fotograma siguiente.
SONDA_TURNO = r"""
window.__turnos = [];
var inicio = null;
document.getElementById('Text1').addEventListener('keydown', function (e) {
  if (e.key === 'Enter') inicio = performance.now();
}, true);
new MutationObserver(function () {
  if (inicio === null) return;
  var t0 = inicio, t1 = performance.now();
  inicio = null;
  requestAnimationFrame(function () {
    setTimeout(function () { window.__turnos.push([t1 - t0, performance.now() - t0]); }, 0);
  });
}).observe(document.getElementById('List1'), {childList: true});
"""

# El suelo del turno: la misma lista rehecha sin motor, con las líneas que
# dio el juego.
SUELO_TURNO = r"""
var respuestas = arguments[0], n = 0;
document.getElementById('Text1').addEventListener('keydown', function (e) {
  if (e.key !== 'Enter') return;
  var l = document.getElementById('List1');
  l.replaceChildren();
  for (var linea of respuestas[n++ % respuestas.length]) {
    var li = document.createElement('li'); li.textContent = linea; l.appendChild(li);
  }
  this.value = '';
  e.preventDefault();
});
"""

def camino_ganador():
    """Las órdenes de la partida ganadora de tests/transcripciones (01)."""
    fichero = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                           "tests", "transcripciones", "01_camino_ganador.txt")
    with open(fichero, encoding="utf-8") as f:
        return [l[2:].rstrip("\n") for l in f if l.startswith("> ") and not l.startswith("> [")]


# Hasta el garaje por el camino ganador, y tres órdenes más.
ORDENES = camino_ganador()[:17] + ["MIRAR", "NO SE QUE HACER", "DAR REVISTA VIGILANTE"]


# El servidor del sitio (que cuenta lo que sirve: cada fichero, lo que ocupa
# la primera vez que se sirve, y todo lo servido, porque el trabajador de
# servicio vuelve a pedir cada fichero sin caché al guardarlo) y el Chromium
# sin pantalla, los de las pruebas de la página.
Servidor = comun.Servidor


# Las lenguas del navegador con las que se mide cada edición: el arranque
# y el turno, en castellano.
LENGUAS = {"es": "es-ES,es", "en": "en-US,en"}


def chromium(perfil, lengua="es"):
    return comun.abrir_chromium(perfil, lengua=None, preferencias={"intl.accept_languages": LENGUAS[lengua]})


def mediana(xs):
    return "%.1f (%.1f–%.1f)" % (statistics.median(xs), min(xs), max(xs))


def pagina_suelo(sitio, lineas):
    """La página estática: index.html sin guiones, con la sala 1 ya escrita."""
    with open(os.path.join(sitio, "index.html"), encoding="utf-8") as f:
        texto = f.read()
    texto = re.sub(r'<script[^>]*>.*?</script>\n', "", texto, flags=re.S)
    texto = texto.replace(' inert aria-busy="true"', "")
    # El cartel del título lo pone el guion de la página en su lengua: aquí
    # va ya puesto, el castellano, como lo pinta el juego.
    texto = texto.replace('<img class="dibujo" id="Image2"',
                          '<img class="dibujo" id="Image2" src="img/titulo.webp" srcset="img/titulo@2x.webp 2x"')
    if 'id="Image2" src=' not in texto:
        raise SystemExit("medir-web.py: el suelo se ha quedado sin el cartel del título (¿ha cambiado index.html?)")
    items = "".join("<li>%s</li>" % html.escape(l) for l in lineas)
    return re.sub(r'(<ul id="List1"[^>]*>)(</ul>)', lambda m: m.group(1) + items + m.group(2), texto, flags=re.S)


# Lo que cuenta la página de lo que ha bajado hasta poder jugar: hasta que
# atiende el juego mismo, con zarpon.wasm y zarpon.js.
BYTES_PAGINA = r"""
var listo = arguments[0];
window.__motor.then(function (t) {
  var entradas = performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'));
  listo(entradas.filter(function (e) { return e.responseEnd <= t; })
                .reduce(function (suma, e) { return suma + e.transferSize; }, 0));
});
"""

TOPE_HASTA_JUGAR = 300 * 1024


def razon(x, suelo):
    return x / suelo


def medir_primera_visita(d, servidor):
    """Bytes servidos a un perfil nuevo: hasta poder jugar, con lo que guarda
    el trabajador de servicio, y en total; y las líneas de la sala 1."""
    d.get(servidor.url)
    WebDriverWait(d, 30).until(lambda d: d.execute_script(
        "return !document.getElementById('Form1').inert && document.readyState === 'complete'"))
    pagina = sum(servidor.primera.values())
    # El trabajador toma la página cuando ya ha guardado todo, y después
    # guarda los dibujos de la lengua en la que se juega: se espera a que el
    # servidor lleve un segundo sin servir nada.
    WebDriverWait(d, 60).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
    servido = -1
    while servido != sum(servidor.bytes.values()):
        servido = sum(servidor.bytes.values())
        time.sleep(1)
    lineas = d.execute_script("return [...document.querySelectorAll('#List1 li')].map(l => l.textContent)")
    return {"pagina": pagina, "todo": sum(servidor.primera.values()), "servido": sum(servidor.bytes.values()),
            "por_fichero": sorted(((r, servidor.primera[r], servidor.bytes[r]) for r in servidor.primera),
                                  key=lambda x: -x[1]),
            "lineas": lineas}


# Dónde se cuentan los bytes hasta poder jugar: nombre, ancho y alto en puntos,
# píxeles por punto y si es un móvil.
PANTALLAS = [
    ("escritorio", 1000, 800, 1, False),
    ("móvil", 412, 915, 3, True),
]


def medir_hasta_jugar(d, url, pantalla):
    """Bytes que cuenta la página hasta la sala 1 lista, con un perfil nuevo y
    esa pantalla."""
    _, ancho, alto, por_punto, movil = pantalla
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": ancho, "height": alto, "deviceScaleFactor": por_punto, "mobile": movil})
    d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SONDA_ARRANQUE})
    d.get(url)
    return d.execute_async_script(BYTES_PAGINA)


def medir_arranque(d, servidor, n):
    """Milisegundos hasta la sala 1 pintada y la caja lista, juego y suelo
    alternados, como en la primera visita."""
    d.execute_cdp_cmd("Network.enable", {})
    d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SONDA_ARRANQUE})
    tiempos = {"juego": [], "suelo": [], "motor": []}
    for vuelta in range(n + 1):
        for nombre, url in (("juego", servidor.url), ("suelo", servidor.url + "suelo.html")):
            d.get("about:blank")
            # Como la primera visita, también sin sesión guardada.
            d.execute_cdp_cmd("Storage.clearDataForOrigin",
                              {"origin": servidor.url.rstrip("/"), "storageTypes": "all"})
            d.get(url)
            t = d.execute_async_script("var listo = arguments[0]; window.__listo.then(listo);")
            if nombre == "juego":
                motor = d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
            if vuelta > 0:  # la primera vuelta calienta
                tiempos[nombre].append(t)
                if nombre == "juego":
                    tiempos["motor"].append(motor)
    return tiempos


def medir_turnos(d, servidor):
    """Intro → lista cambiada y → fotograma siguiente, juego y suelo."""
    d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
    turnos = {"juego": [], "suelo": []}
    respuestas = []
    for nombre, url in (("juego", servidor.url), ("suelo", servidor.url + "suelo.html")):
        for _ in range(3):
            d.get(url)
            d.execute_async_script("var listo = arguments[0]; window.__listo.then(listo);")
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


def informe(visitas, hasta_jugar, tiempos, turnos, n, antes=None):
    m = statistics.median
    print("Arranque: de la navegación a la sala 1 pintada y la caja lista (ms, mediana (mín–máx), n=%d)" % n)
    print("  juego: %s" % mediana(tiempos["juego"]))
    print("  suelo: %s" % mediana(tiempos["suelo"]))
    print("  juego / suelo = %.2f (tope 1.15)" % razon(m(tiempos["juego"]), m(tiempos["suelo"])))
    print("  hasta que atiende el juego mismo (lo hecho antes espera): %s; / suelo = %.2f"
          % (mediana(tiempos["motor"]), razon(m(tiempos["motor"]), m(tiempos["suelo"]))))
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
    print("La primera visita en inglés / en castellano, servido en total = %.2f (tope 1.10)"
          % razon(visitas["en"]["servido"], visitas["es"]["servido"]))
    if antes:
        print("La primera visita al sitio de --antes: %d (%.0f KiB) servido en total" % (antes, antes / 1024))
        for lengua, visita in visitas.items():
            print("  en %s / antes = %.2f (tope 1.10)" % (lengua, razon(visita["servido"], antes)))
    print("Bytes hasta poder jugar, según la página (Resource Timing):")
    for lengua, (nombre, ancho, alto, por_punto, _), b in hasta_jugar:
        print("  en %s, %s, %dx%d a %d píxel(es) por punto: %d (%.0f KiB); / 300 KiB = %.2f%s"
              % (lengua, nombre, ancho, alto, por_punto, b, b / 1024, razon(b, TOPE_HASTA_JUGAR),
                 " (tope 1.00)" if lengua == "es" else ""))
    proceso = [t[0] for t in turnos["juego"]]
    fotograma = [t[1] for t in turnos["juego"]]
    suelo_proceso = [t[0] for t in turnos["suelo"]]
    suelo_fotograma = [t[1] for t in turnos["suelo"]]
    print("Un turno, de Intro a la lista cambiada / al fotograma siguiente (ms, n=%d):" % len(proceso))
    print("  juego: %s / %s" % (mediana(proceso), mediana(fotograma)))
    print("  suelo: %s / %s" % (mediana(suelo_proceso), mediana(suelo_fotograma)))
    print("  juego / suelo = %.2f / %.2f (tope del fotograma 1.30)"
          % (razon(m(proceso), m(suelo_proceso)), razon(m(fotograma), m(suelo_fotograma))))
    print("  carga: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("-n", type=int, default=15)
    p.add_argument("--antes", help="el sitio de otra compilación, para comparar su primera visita")
    a = p.parse_args()
    sitio = os.path.abspath(a.sitio)
    tmp = tempfile.mkdtemp(prefix="zarpon-medir-")
    servidor = None
    d = None
    try:
        # --- Bytes de la primera visita, con un perfil nuevo, en cada lengua -
        visitas = {}
        for lengua in LENGUAS:
            servidor = Servidor(sitio)
            d = chromium(os.path.join(tmp, "perfil-bytes-" + lengua), lengua)
            visitas[lengua] = medir_primera_visita(d, servidor)
            d.quit()
            d = None
            servidor.apagar()
        visita = visitas["es"]
        antes = None
        if a.antes:
            servidor = Servidor(os.path.abspath(a.antes))
            d = chromium(os.path.join(tmp, "perfil-bytes-antes"))
            antes = medir_primera_visita(d, servidor)["servido"]
            d.quit()
            d = None
            servidor.apagar()

        # --- Bytes hasta poder jugar, en el escritorio y en un móvil ---------
        hasta_jugar = []
        servidor = Servidor(sitio)
        for lengua in LENGUAS:
            for k, pantalla in enumerate(PANTALLAS):
                d = chromium(os.path.join(tmp, "perfil-hasta-jugar-%s-%d" % (lengua, k)), lengua)
                hasta_jugar.append((lengua, pantalla, medir_hasta_jugar(d, servidor.url, pantalla)))
                d.quit()
                d = None
        servidor.apagar()

        # --- Arranque y turno, juego frente a suelo --------------------------
        carpeta = os.path.join(tmp, "sitio")
        shutil.copytree(sitio, carpeta)
        with open(os.path.join(carpeta, "suelo.html"), "w", encoding="utf-8") as f:
            f.write(pagina_suelo(sitio, visita["lineas"]))
        servidor = Servidor(carpeta)
        d = chromium(os.path.join(tmp, "perfil-arranque"))
        tiempos = medir_arranque(d, servidor, a.n)
        turnos = medir_turnos(d, servidor)
        informe(visitas, hasta_jugar, tiempos, turnos, a.n, antes)
    finally:
        if d:
            d.quit()
        if servidor:
            servidor.apagar()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
