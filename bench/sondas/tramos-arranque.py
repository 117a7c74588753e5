#!/usr/bin/python3
# En qué se va el arranque de la primera visita, de la navegación a que
# atiende el juego: no es una medida contra un suelo (eso es medir-web.py),
# sino el reparto en tramos, para saber dónde mirar. Sirve una copia del
# sitio con dos añadidos que no cambian lo que hace: una marca al empezar a
# correr zarpon.js y cada función de JavaScript que llama el juego
# (las del DOM y el almacén) envuelta para contar su tiempo. Cada instante
# es la mediana de las vueltas, en ms desde la navegación.
#
#   pintado        el primer pintado con contenido (la sala 1 ya a la vista)
#   pedido         se piden zarpon.js y zarpon.wasm (arranque.js, trasPintar)
#   llegado        los dos han llegado
#   corre          zarpon.js empieza a correr
#   instanciado    el módulo, ya compilado, instanciado
#   main           la primera llamada del juego a JavaScript
#   usable         Form1 pasa a ser del juego (dom::Form1Usable)
#   atiende        Form1 ya no está ocupado (la sonda de medir-web.py)
#
# Con --perezosa-no, Chromium compila todo el WebAssembly al llegar y no cada
# función la primera vez que corre: lo que baja de main a usable es lo que
# costaba compilarlas en mitad del arranque.
#
# Uso: /usr/bin/python3 bench/sondas/tramos-arranque.py --sitio build-web/sitio
#      [-n 15] [--lengua es|en] [--perezosa-no]
import argparse
import collections
import os
import re
import shutil
import statistics
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(AQUI, "..", "..", "web", "pruebas"))
import comun  # noqa: E402

MARCA = "(window.__tramos=window.__tramos||[]).push([%s,performance.now()]);"

# Antes que nada en la página: el módulo instanciado.
SONDA = """
window.__tramos = window.__tramos || [];
var instancia = WebAssembly.Instance;
WebAssembly.Instance = function (modulo, importaciones) {
  var hecha = new instancia(modulo, importaciones);
  window.__tramos.push(['instanciado', performance.now()]);
  return hecha;
};
"""

# Cada función que el juego llama, envuelta: cuánto tarda en total, cuántas
# veces, y las primeras letras de su código para reconocerla (los nombres
# están acortados). La primera llamada marca main; la que quita aria-busy,
# usable.
ENVOLTURA = """Object.keys(%(obj)s).forEach(function (k) {
  var f = %(obj)s[k], codigo = String(f).slice(0, 110), usable = codigo.indexOf('aria-busy') >= 0;
  var cuentas = window.__llamadas = window.__llamadas || {};
  %(obj)s[k] = function () {
    if (!cuentas.__main) { cuentas.__main = 1; window.__tramos.push(['main', performance.now()]); }
    if (usable) window.__tramos.push(['usable', performance.now()]);
    var t = performance.now();
    try { return f.apply(this, arguments); } finally {
      var c = cuentas[k] = cuentas[k] || [0, 0, codigo];
      c[0] += performance.now() - t;
      c[1]++;
    }
  };
});"""

LEER = """var o = {};
performance.getEntriesByType('resource').forEach(function (e) {
  var f = e.name.split('/').pop();
  if (f === 'zarpon.js' || f === 'zarpon.wasm') {
    o.pedido = Math.min(o.pedido || Infinity, e.startTime);
    o.llegado = Math.max(o.llegado || 0, e.responseEnd);
  }
});
var p = performance.getEntriesByName('first-contentful-paint')[0];
if (p) o.pintado = p.startTime;
(window.__tramos || []).forEach(function (m) { if (!(m[0] in o)) o[m[0]] = m[1]; });
return [o, window.__llamadas || {}];"""

ORDEN = ["pintado", "pedido", "llegado", "corre", "instanciado", "main", "usable", "atiende"]


def preparar(sitio, destino):
    shutil.copytree(sitio, destino)
    ruta = os.path.join(destino, "zarpon.js")
    with open(ruta, encoding="utf-8") as f:
        guion = f.read()
    # Las importaciones del módulo: el único objeto de la forma {a:b,c:d,...}
    # asignado a una variable.
    objetos = re.findall(r"var ([\w$]+)=\{(?:[\w$]+:[\w$]+,){4,}[\w$]+:[\w$]+\};", guion)
    guion = MARCA % "'corre'" + guion
    if len(objetos) == 1:
        m = re.search(r"var %s=\{[^}]*\};" % re.escape(objetos[0]), guion)
        guion = guion[:m.end()] + ENVOLTURA % {"obj": objetos[0]} + guion[m.end():]
    else:
        print("aviso: no se encuentran las importaciones en zarpon.js; sin main, usable ni llamadas",
              file=sys.stderr)
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(guion)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--sitio", required=True)
    p.add_argument("-n", type=int, default=15)
    p.add_argument("--lengua", default="es", choices=["es", "en"])
    p.add_argument("--perezosa-no", action="store_true",
                   help="Chromium compila todo el WebAssembly al llegar")
    a = p.parse_args()
    tmp = tempfile.mkdtemp(prefix="zarpon-tramos-")
    servidor = d = None
    try:
        preparar(os.path.abspath(a.sitio), os.path.join(tmp, "sitio"))
        servidor = comun.Servidor(os.path.join(tmp, "sitio"))
        if a.perezosa_no:
            comun.BANDERAS.append("--js-flags=--no-wasm-lazy-compilation")
        d = comun.abrir_chromium(os.path.join(tmp, "perfil"), lengua={"es": "es", "en": "en-US"}[a.lengua])
        with open(os.path.join(AQUI, "pagina-arranque.js"), encoding="utf-8") as f:
            d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": f.read() + SONDA})
        instantes = collections.defaultdict(list)
        llamadas = collections.defaultdict(list)
        for _ in range(a.n):
            # Como medir-web.py: sin caché, sin trabajador de servicio y sin
            # sesión guardada.
            d.get("about:blank")
            d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            d.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            d.execute_cdp_cmd("Storage.clearDataForOrigin",
                              {"origin": servidor.url.rstrip("/"), "storageTypes": "all"})
            d.get(servidor.url)
            atiende = d.execute_async_script("var listo = arguments[0]; window.__motor.then(listo);")
            puntos, cuentas = d.execute_script(LEER)
            puntos["atiende"] = atiende
            for k, v in puntos.items():
                instantes[k].append(v)
            for k, c in cuentas.items():
                if k != "__main":
                    llamadas[c[2]].append(c[0])
        print("carga: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
        print("instante (ms desde la navegación, mediana de %d)  tramo desde el anterior" % a.n)
        antes = None
        for k in ORDEN:
            if k not in instantes:
                continue
            t = statistics.median(instantes[k])
            print("  %-12s %7.1f  %s" % (k, t, "" if antes is None else "%+6.1f" % (t - antes)))
            antes = t
        print("lo que tarda JavaScript en las llamadas del juego (ms por arranque, mediana):")
        for codigo, v in sorted(llamadas.items(), key=lambda kv: -statistics.median(kv[1]))[:12]:
            print("  %6.2f  %s" % (statistics.median(v), codigo.replace("\n", " ")[:100]))
    finally:
        if d:
            d.quit()
        if servidor:
            servidor.apagar()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
