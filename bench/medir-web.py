#!/usr/bin/python3
# Medidas del juego en el navegador, en un Chromium sin pantalla. No es una
# prueba: escribe cifras, cada una junto a su suelo medido en la misma pasada.
#
#   1. Arranque: de la navegación a la sala 1 pintada con la caja de órdenes
#      lista, frente a una página estática con los mismos controles, dibujos,
#      letra y texto pero sin WebAssembly (el suelo). Cada carga, como la
#      primera visita: sin caché y sin trabajador de servicio; alternando
#      juego y suelo.
#   2. Bytes de la primera visita: lo que sirve el servidor a un perfil nuevo,
#      primero para la página y después con lo que guarda el trabajador de
#      servicio para jugar sin red.
#   3. Un turno: de Intro en la caja de órdenes a la lista cambiada y al
#      siguiente fotograma, frente a la misma lista rehecha en JavaScript
#      sin motor (el suelo).
#
# Uso: /usr/bin/python3 bench/medir-web.py --sitio build-web/sitio [-n 15]
import argparse
import functools
import html
import http.server
import os
import re
import shutil
import statistics
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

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


class Servidor:
    def __init__(self, carpeta):
        # Cada fichero, lo que ocupa la primera vez que se sirve, y todo lo
        # servido: el trabajador de servicio vuelve a pedir cada fichero sin
        # caché al guardarlo.
        self.primera = {}
        self.bytes = {}
        cuenta = self.bytes
        primera = self.primera

        class Contador(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def end_headers(self):
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def handle(self):
                # El navegador corta lo que ya no quiere (al cambiar de página).
                try:
                    super().handle()
                except (BrokenPipeError, ConnectionResetError):
                    pass

            def copyfile(self, origen, destino):
                datos = origen.read()
                destino.write(datos)
                ruta = self.path.split("?")[0]
                cuenta[ruta] = cuenta.get(ruta, 0) + len(datos)
                primera.setdefault(ruta, len(datos))

        self.http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Contador, directory=carpeta))
        threading.Thread(target=self.http.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.http.server_port

    def apagar(self):
        self.http.shutdown()
        self.http.server_close()


def chromium(perfil):
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--user-data-dir=" + perfil, "--window-size=1000,800", "--force-device-scale-factor=1"]:
        o.add_argument(a)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)


def mediana(xs):
    return "%.1f (%.1f–%.1f)" % (statistics.median(xs), min(xs), max(xs))


def pagina_suelo(sitio, lineas):
    """La página estática: index.html sin guiones, con la sala 1 ya escrita."""
    with open(os.path.join(sitio, "index.html"), encoding="utf-8") as f:
        texto = f.read()
    texto = re.sub(r'<script[^>]*>.*?</script>\n', "", texto, flags=re.S)
    texto = re.sub(r'<link rel="preload" href="zarpon.wasm"[^>]*>\n', "", texto)
    texto = texto.replace(' inert aria-busy="true"', "")
    items = "".join("<li>%s</li>" % html.escape(l) for l in lineas)
    return re.sub(r'(<ul id="List1"[^>]*>)(</ul>)', lambda m: m.group(1) + items + m.group(2), texto, flags=re.S)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("-n", type=int, default=15)
    a = p.parse_args()
    sitio = os.path.abspath(a.sitio)
    tmp = tempfile.mkdtemp(prefix="zarpon-medir-")
    servidor = None
    d = None
    try:
        # --- 2. Bytes de la primera visita, con un perfil nuevo -------------
        servidor = Servidor(sitio)
        d = chromium(os.path.join(tmp, "perfil-bytes"))
        d.get(servidor.url)
        WebDriverWait(d, 30).until(lambda d: d.execute_script(
            "return !document.getElementById('Form1').inert && document.readyState === 'complete'"))
        pagina = sum(servidor.primera.values())
        # El trabajador toma la página cuando ya ha guardado todo.
        WebDriverWait(d, 30).until(lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
        time.sleep(0.3)
        todo = sum(servidor.primera.values())
        servido = sum(servidor.bytes.values())
        lineas_sala1 = d.execute_script("return [...document.querySelectorAll('#List1 li')].map(l => l.textContent)")
        d.quit()
        d = None
        servidor.apagar()
        por_fichero = sorted(servidor.primera.items(), key=lambda x: -x[1])

        # --- 1. Arranque, juego frente a suelo ------------------------------
        carpeta = os.path.join(tmp, "sitio")
        shutil.copytree(sitio, carpeta)
        with open(os.path.join(carpeta, "suelo.html"), "w", encoding="utf-8") as f:
            f.write(pagina_suelo(sitio, lineas_sala1))
        servidor = Servidor(carpeta)
        d = chromium(os.path.join(tmp, "perfil-arranque"))
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SONDA_ARRANQUE})
        tiempos = {"juego": [], "suelo": []}
        for vuelta in range(a.n + 1):
            for nombre, url in (("juego", servidor.url), ("suelo", servidor.url + "suelo.html")):
                d.get("about:blank")
                d.get(url)
                t = d.execute_async_script("var listo = arguments[0]; window.__listo.then(listo);")
                if vuelta > 0:  # la primera vuelta calienta
                    tiempos[nombre].append(t)

        # --- 3. Un turno ----------------------------------------------------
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

        print("Arranque: de la navegación a la sala 1 pintada y la caja lista (ms, mediana (mín–máx), n=%d)" % a.n)
        print("  juego: %s" % mediana(tiempos["juego"]))
        print("  suelo: %s" % mediana(tiempos["suelo"]))
        print("  juego / suelo = %.2f" % (statistics.median(tiempos["juego"]) / statistics.median(tiempos["suelo"])))
        print("Bytes de la primera visita:")
        print("  la página hasta poder jugar: %d (%.0f KiB)" % (pagina, pagina / 1024))
        print("  con todo lo que guarda para jugar sin red: %d (%.0f KiB) de 1 MiB" % (todo, todo / 1024))
        print("  servido en total en la primera visita (el trabajador lo pide otra vez sin caché): %d (%.0f KiB)"
              % (servido, servido / 1024))
        for ruta, n in por_fichero:
            print("    %-36s %7d" % (ruta, n))
        proceso = [t[0] for t in turnos["juego"]]
        fotograma = [t[1] for t in turnos["juego"]]
        print("Un turno, de Intro a la lista cambiada / al fotograma siguiente (ms, n=%d):" % len(proceso))
        print("  juego: %s / %s" % (mediana(proceso), mediana(fotograma)))
        print("  suelo: %s / %s" % (mediana([t[0] for t in turnos["suelo"]]), mediana([t[1] for t in turnos["suelo"]])))
        print("  carga: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    finally:
        if d:
            d.quit()
        if servidor:
            servidor.apagar()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
