#!/usr/bin/python3
# La página del juego en un Chromium de verdad, sin pantalla, jugada como la
# jugaría una persona: con el teclado en la caja de órdenes y el ratón en los
# botones. Sirve ella misma la carpeta del sitio en un puerto libre y lo
# apaga al acabar. Deja capturas de la página en la carpeta que se le diga.
#
# Uso: /usr/bin/python3 navegador.py --sitio build-web/sitio --capturas build-web/capturas
import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comun  # noqa: E402
from comun import Pagina  # noqa: E402

ARGS = None

# --- Textos que la página tiene que enseñar, tal cual -----------------------

SALA1_PRINCIPIO = [
    "- LA CHURRERÍA.",
    "",
    "Un malvado con aires de tirano ha vuelto a atracar un banco, y te has enterado de los",
]
SALA1_LINEAS = 14
SALA2 = [
    "- EN LA CALLE.",
    "",
    "Estás delante del banco, lleno de policías que no te dejan pasar. Uno de ellos te come con",
    "la mirada y, encantado de la vida, de vez en cuando te guiña un ojo. Al lado tienes la",
    "churrería, y la única calle que la policía no ha cortado sigue hacia el norte.",
]
SALA3_PRINCIPIO = ["- DENTRO DEL BANCO.", ""]
CARGA_FALLIDA = ("No se puede cargar la partida porque no hay ninguna guardada o no se ha "
                 "podido leer el fichero.")
GUARDADO_FALLIDO = "No se ha podido guardar la partida: si había otra guardada, sigue intacta."
NO_ENTIENDO = {"No puedo hacer eso, piensa otra cosa ...", "No entiendo lo que me quieres decir."}
AYUDA = (
    "Esto es una aventura conversacional: tú escribes las órdenes que El Zarpón "
    "tiene que llevar a cabo, y él las hará o no según lo que escribas. "
    "Puedes usar los verbos que quieras, por ejemplo 'Usar', 'Mirar', 'Coger' ... "
    "Los verbos se escriben siempre en infinitivo, nunca conjugados: para mirar la "
    "ventana la orden es 'Mirar la ventana'; 'Mira la ventana' no funciona.\n"
    "AYUDA\n"
    "El botón OBJETOS te enseña lo que llevas encima.\n"
    "El botón DESCRIPCIÓN te dice con más detalle en qué pantalla estás.\n"
    "El botón SALIDAS te enseña por dónde puedes ir."
)
# La barra de una pestaña que no tiene el registro de la sesión.
REGISTRO_DE_OTRA = ("El juego ya está abierto en otra pestaña: en esta se juega aparte, "
                    "y al recargar no se sigue donde estaba.")
REGISTRO_PERDIDO = "El juego ha pasado a otra pestaña: lo que se juegue en esta ya no se sigue al recargar."
VICTORIA_TITULAR = "¡Enhorabuena, te has pasado el juego!"
VICTORIA_PRINCIPIO = "Lo primero que se te pasa por la cabeza es saltar y, como buen superhéroe"
DERROTA_TITULAR = "Lo siento, has fallado en la misión"
DERROTA_PRINCIPIO = "Los nervios te han jugado una mala pasada."


def camino_ganador():
    """Las órdenes de la partida ganadora de tests/transcripciones (01)."""
    fichero = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "tests", "transcripciones", "01_camino_ganador.txt")
    with open(fichero, encoding="utf-8") as f:
        return [l[2:].rstrip("\n") for l in f if l.startswith("> ") and not l.startswith("> [")]


# Hasta el acto final: sin la última orden, SALTAR.
CAMINO_GANADOR = camino_ganador()[:-1]

# Form1 y sus controles: izquierda, arriba, ancho y alto en píxeles, desde la
# esquina de Form1.
DISPOSICION = {
    "Form1": (0, 0, 552, 514),
    "List1": (8, 8, 537, 102),
    "Text1": (320, 120, 225, 27),
    "Image2": (8, 120, 304, 383),
    "Command3": (336, 168, 193, 33),
    "Command1": (336, 216, 193, 33),
    "Command2": (336, 264, 193, 33),
    "Cargar": (336, 320, 193, 33),
    "Guardar": (336, 368, 193, 33),
    "Acercade": (336, 416, 193, 33),
    "Command4": (336, 464, 193, 33),
    "Line1": (320, 160, 226, 2),
    "Line2": (544, 160, 2, 146),
    "Line3": (320, 304, 226, 2),
    "Line4": (320, 160, 2, 146),
    "Line9": (320, 208, 225, 1),
    "Line10": (320, 256, 225, 1),
    "Line5": (320, 312, 226, 2),
    "Line6": (544, 312, 2, 194),
    "Line7": (320, 504, 226, 2),
    "Line8": (320, 312, 2, 194),
    "Line11": (320, 360, 225, 1),
    "Line12": (320, 408, 225, 1),
    "Line13": (320, 456, 225, 1),
}
# Texto, tamaño en píxeles, grueso y estilo de la letra.
LETRAS = {
    "Command3": ("OBJETOS ", "18px", "700", "normal"),
    "Command1": ("DESCRIPCIÓN", "18px", "700", "normal"),
    "Command2": ("SALIDAS ", "18px", "700", "normal"),
    "Command4": ("Fin del juego", "13px", "400", "italic"),
    "Guardar": ("Guardar Partida", "13px", "400", "italic"),
    "Cargar": ("Cargar Partida", "13px", "400", "italic"),
    "Acercade": ("Ayuda", "13px", "400", "italic"),
    "List1": (None, "11px", "400", "normal"),
    "Text1": (None, "13px", "700", "normal"),
}
ORDEN_TABULACION = ["Command3", "Command1", "Command2", "Command4", "List1",
                    "Guardar", "Cargar", "Acercade", "Text1"]
# Las ventanas del final: el área de la ventana y sus controles, desde su esquina.
VENTANAS_FINALES = {
    "Form2": {"cliente": (403, 275), "Form2Command1": (280, 240, 113, 25),
              "Form2Label1": (8, 8, 361, 25), "Form2Label2": (8, 40, 393, 185)},
    "Form3": {"cliente": (404, 273), "Form3Command1": (280, 240, 113, 25),
              "Form3Label1": (8, 8, 329, 25), "Form3Label2": (8, 48, 385, 145)},
}


# --- El servidor y el navegador ---------------------------------------------

# Un servidor del sitio y un Chromium para todas las pruebas; las que
# necesitan otro navegador (SinAlmacenamiento) o su propio servidor (SinRed)
# se los abren ellas.
def setUpModule():
    comun.abrir_compartidos(ARGS.sitio, ARGS.capturas)


def tearDownModule():
    comun.cerrar_compartidos()


# --- Las pruebas ------------------------------------------------------------

class Ventana(Pagina):
    def test_al_abrir(self):
        self.nueva_partida()
        lista = self.lista()
        self.assertEqual(lista[:3], SALA1_PRINCIPIO)
        self.assertEqual(len(lista), SALA1_LINEAS)
        # La que pinta la página antes de que llegue el juego es la misma.
        self.assertEqual(self.js("return [...document.getElementById('Sala1').content.children]"
                                 ".map(l => l.textContent)"), lista)
        self.assertEqual(self.visible(), ["Image2"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "")
        self.assertEqual(self.foco(), "Command3")
        self.assertEqual(self.d.title, "El Zarpón")
        # La sala 1 no se anuncia: ya está en la página.
        self.assertEqual(self.js("return document.getElementById('Anuncio').textContent"), "")
        self.capturar("inicio")

    def test_escribir_con_el_foco_en_objetos(self):
        # Quien se pone a escribir nada más abrir no pierde nada: lo escrito
        # va a la caja, y el foco con ello; ningún botón se pulsa.
        self.nueva_partida()
        self.assertEqual(self.foco(), "Command3")
        lista = self.lista()
        ActionChains(self.d).send_keys("Coger churro").perform()
        self.assertEqual(self.el("Text1").get_attribute("value"), "Coger churro")
        self.assertEqual(self.foco(), "Text1")
        self.assertEqual(self.lista(), lista)
        ActionChains(self.d).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        # Intro y Espacio en un botón lo pulsan, como siempre.
        self.el("Command3").send_keys(Keys.ENTER)
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.assertEqual(self.foco(), "Command3")
        self.el("Command2").send_keys(Keys.SPACE)
        self.assertEqual(self.lista(), ["La única salida es la PUERTA, que da a la calle."])
        self.assertEqual(self.el("Text1").get_attribute("value"), "")

    def test_disposicion(self):
        self.nueva_partida()
        for id, esperado in DISPOSICION.items():
            with self.subTest(control=id):
                self.assertCasi(self.rect(id), esperado, id)
        # Los tres dibujos, uno encima de otro: 300 × 379 dentro de un borde de 2.
        for id in ("Image1", "Image2", "Image3"):
            with self.subTest(dibujo=id):
                self.js("for (var i = 1; i <= 3; i++) document.getElementById('Image' + i).hidden = "
                        "'Image' + i != arguments[0]", id)
                self.assertCasi(self.rect(id), (8, 120, 304, 383), id)
                # Los escondidos se cargan al enseñarlos.
                self.esperar(lambda: self.js("var i = document.getElementById(arguments[0]);"
                                             "return i.complete && i.naturalWidth == 300", id), "no se carga " + id)
                self.assertEqual(self.js("var s = getComputedStyle(document.getElementById(arguments[0]));"
                                         "return [s.borderTopWidth, s.borderTopStyle]", id), ["2px", "solid"])

    def test_letras_y_textos(self):
        self.nueva_partida()
        self.assertEqual(self.js("return document.fonts.status"), "loaded")
        for id, (texto, tamano, grueso, estilo) in LETRAS.items():
            with self.subTest(control=id):
                s = self.js("var s = getComputedStyle(document.getElementById(arguments[0]));"
                            "return [s.fontFamily, s.fontSize, s.fontWeight, s.fontStyle]", id)
                self.assertTrue(s[0].startswith('"Liberation Sans"'), s[0])
                self.assertEqual(s[1:], [tamano, grueso, estilo])
                if texto is not None:
                    self.assertEqual(self.js("return document.getElementById(arguments[0]).textContent", id), texto)
                # La letra que se ve es la que viene con el sitio.
                self.assertTrue(self.js("return document.fonts.check(arguments[0])",
                                        "%s %s %s \"Liberation Sans\"" % (estilo, grueso, tamano)))

    def test_orden_de_tabulacion(self):
        self.nueva_partida()
        vistos = [self.foco()]
        for _ in ORDEN_TABULACION[1:]:
            ActionChains(self.d).send_keys(Keys.TAB).perform()
            vistos.append(self.foco())
        self.assertEqual(vistos, ORDEN_TABULACION)

    def test_nada_de_fuera(self):
        self.nueva_partida()
        self.pulsar("Acercade")
        self.orden("mirar")
        recursos = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(recursos)
        for r in recursos:
            self.assertTrue(r.startswith(self.servidor_del_sitio.url), r)


class Turnos(Pagina):
    def test_orden_con_intro(self):
        self.nueva_partida()
        self.orden("coger el churro")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "")
        self.assertIn(self.visible(), (["Image1"], ["Image2"]))
        self.assertEqual(self.js("return document.getElementById('Anuncio').textContent"),
                         "Vale, he cogido un churro")
        self.orden("puerta")
        self.assertEqual(self.lista(), SALA2)
        self.assertEqual(self.js("return document.getElementById('Anuncio').textContent"), "\n".join(SALA2))

    def test_la_lista_vuelve_arriba_en_cada_turno(self):
        # Quien ha bajado hasta el final de la sala 1 (o se ha quedado a
        # medias) ve la respuesta siguiente desde su primera línea: aquí, la
        # sala 1 otra vez.
        casos = [
            # nombre, hasta dónde se baja antes de la orden
            ("hasta el final", "l.scrollHeight"),
            ("a medias", "Math.floor((l.scrollHeight - l.clientHeight) / 2)"),
            ("sin bajar", "0"),
        ]
        for nombre, hasta in casos:
            with self.subTest(nombre):
                self.nueva_partida()
                self.assertGreater(self.js("var l = document.getElementById('List1'); return l.scrollHeight - l.clientHeight"),
                                   1, "la sala 1 cabe entera y no hay nada que bajar")
                self.js_async("var l = document.getElementById('List1'), listo = arguments[0]; l.scrollTop = %s;"
                              "requestAnimationFrame(() => requestAnimationFrame(() => listo()));" % hasta)
                self.pulsar("Command1")
                self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                self.assertEqual(self.js("return document.getElementById('List1').scrollTop"), 0)

    def test_intro_con_la_caja_vacia(self):
        self.nueva_partida()
        self.el("Text1").send_keys(Keys.ENTER)
        lista = self.lista()
        self.assertEqual(len(lista), 1)
        self.assertIn(lista[0], NO_ENTIENDO)

    def test_botones(self):
        casos = [
            # nombre, órdenes antes, botón, lista después
            ("objetos al empezar", [], "Command3", ["- Llaves del coche"]),
            ("objetos con el churro", ["coger churro"], "Command3", ["- Llaves del coche", "- Churro"]),
            ("salidas de la churrería", [], "Command2", ["La única salida es la PUERTA, que da a la calle."]),
            ("descripción de la calle", ["coger churro", "puerta"], "Command1", SALA2),
        ]
        for nombre, ordenes, boton, esperado in casos:
            with self.subTest(nombre):
                self.nueva_partida()
                for o in ordenes:
                    self.orden(o)
                self.pulsar("Acercade")
                self.pulsar(boton)
                self.assertEqual(self.lista(), esperado)
                # El dibujo cambia al azar, y la ayuda no sobrevive.
                self.assertIn(self.visible(), (["Image1"], ["Image2"]))
                self.assertEqual(self.foco(), boton)

    def test_anuncios(self):
        # Cada paso escribe algo distinto que el anterior: si uno no se
        # anuncia, en la región viva queda lo de antes.
        pasos = [
            # nombre, botón u orden, lo que se anuncia
            ("orden", "coger churro", ["Vale, he cogido un churro"]),
            ("OBJETOS", "Command3", ["- Llaves del coche", "- Churro"]),
            ("SALIDAS", "Command2", ["La única salida es la PUERTA, que da a la calle."]),
            ("Cargar", "Cargar", SALA2),
            ("Guardar", "Guardar", ["Partida guardada"]),
            ("DESCRIPCIÓN", "Command1", SALA2),
        ]
        self.nueva_partida(" 0  0  0  0  2  1  0  0  0\r\n")
        for nombre, accion, esperado in pasos:
            with self.subTest(nombre):
                if nombre == "orden":
                    self.orden(accion)
                else:
                    self.pulsar(accion)
                self.assertEqual(self.lista(), esperado)
                self.assertEqual(self.js("return document.getElementById('Anuncio').textContent"),
                                 "\n".join(esperado))

    def test_ayuda(self):
        self.nueva_partida()
        self.orden("coger churro")
        self.el("Text1").send_keys("a medio escribir")
        self.pulsar("Acercade")
        self.assertEqual(self.visible(), ["Image3"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.assertEqual(self.el("Image3").get_attribute("alt"), AYUDA)
        # Y se oye: la región viva la lee como una respuesta.
        self.assertEqual(self.js("return document.getElementById('Anuncio').textContent"), AYUDA)
        self.capturar("ayuda")
        self.el("Text1").send_keys(Keys.ENTER)
        self.assertIn(self.visible(), (["Image1"], ["Image2"]))

    def test_historial(self):
        self.nueva_partida()
        caja = self.el("Text1")
        for o in ("coger churro", "mirar churro", "mirar churro", "   "):
            self.orden(o)
        caja.send_keys("pue")
        pasos = [
            # tecla, lo que queda en la caja
            (Keys.ARROW_UP, "mirar churro"),
            (Keys.ARROW_UP, "coger churro"),
            (Keys.ARROW_UP, "coger churro"),
            (Keys.ARROW_DOWN, "mirar churro"),
            (Keys.ARROW_DOWN, "pue"),
            (Keys.ARROW_DOWN, "pue"),
        ]
        for i, (tecla, esperado) in enumerate(pasos):
            with self.subTest(paso=i):
                caja.send_keys(tecla)
                self.assertEqual(caja.get_attribute("value"), esperado)
        # Con Mayúsculas la flecha no es del historial.
        ActionChains(self.d).key_down(Keys.SHIFT).send_keys(Keys.ARROW_UP).key_up(Keys.SHIFT).perform()
        self.assertEqual(caja.get_attribute("value"), "pue")
        # Lo que se recupera se juega como lo escrito.
        caja.send_keys(Keys.ARROW_UP)
        caja.send_keys(Keys.ENTER)
        self.assertEqual(self.lista(), ["Está calentito y tiene sustansia ..."])


class TranscripcionQueSigue(Pagina):
    LISTA = "var l = document.getElementById('TextoTranscripcion'); "

    def al_fondo(self):
        return self.js(self.LISTA + "return l.scrollHeight - l.scrollTop - l.clientHeight < 4")

    def test_sigue_a_su_ultima_linea_salvo_si_se_ha_subido(self):
        self.nueva_partida()
        for _ in range(3):
            self.pulsar("Command1")
        self.transcripcion()
        self.assertTrue(self.js(self.LISTA + "return l.scrollHeight > l.clientHeight + 100"), "no se desborda")
        self.assertTrue(self.al_fondo(), "no sigue a su última línea")
        # Subida para leer lo de antes, se queda donde la dejó el jugador.
        self.js(self.LISTA + "l.scrollTop = 40")
        self.pulsar("Command2")
        self.transcripcion()
        self.assertEqual(self.js(self.LISTA + "return l.scrollTop"), 40)
        # Bajada otra vez al fondo, vuelve a seguirla.
        self.js(self.LISTA + "l.scrollTop = l.scrollHeight")
        self.pulsar("Command1")
        self.transcripcion()
        self.assertTrue(self.al_fondo(), "no vuelve a seguir su última línea")


class Finales(Pagina):
    def comprobar_ventana(self, id, titular, principio):
        self.esperar(lambda: self.js("return document.getElementById(arguments[0]).open", id),
                     "no se abre " + id)
        self.assertEqual(self.js("return document.querySelector('#' + arguments[0] + ' .titulo').textContent.trim()", id),
                         "El Zarpón×")
        self.assertEqual(self.el(id + "Label1").text, titular)
        self.assertTrue(self.el(id + "Label2").text.startswith(principio))
        self.assertEqual(self.foco(), id + "Command1")
        self.assertEqual(self.el(id + "Command1").text, "Fin")
        medidas = VENTANAS_FINALES[id]
        cliente = self.js("var r = document.querySelector('#' + arguments[0] + ' .cliente').getBoundingClientRect();"
                          "return [r.width, r.height]", id)
        self.assertCasi(cliente, medidas["cliente"], id)
        for control, esperado in medidas.items():
            if control != "cliente":
                self.assertCasi(self.js("""
                    var a = document.getElementById(arguments[0]).getBoundingClientRect();
                    var b = document.querySelector('#' + arguments[1] + ' .cliente').getBoundingClientRect();
                    return [a.left - b.left, a.top - b.top, a.width, a.height];""", control, id),
                    esperado, control)

    def comprobar_bloqueada(self, lista, caja):
        # Detrás de la ventana modal Form1 se queda como estaba y no atiende:
        # ni a un clic en sus botones ni a que se le dé el foco.
        foco = self.foco()
        ActionChains(self.d).move_to_element(self.el("Command3")).click().perform()
        ActionChains(self.d).move_to_element(self.el("Text1")).click().send_keys("x").perform()
        self.js("document.getElementById('Text1').focus()")
        self.assertNotEqual(self.foco(), "Text1")
        self.assertEqual(self.lista(), lista)
        self.assertEqual(self.el("Text1").get_attribute("value"), caja)
        return foco

    def comprobar_acabada(self, lista):
        self.assertTrue(self.acabada())
        self.assertFalse(self.js("return ['Form2', 'Form3', 'Salir'].some(id => document.getElementById(id).open)"))
        self.assertEqual(self.lista(), lista)
        self.assertEqual(self.el("Otra").text, "El juego ha terminado. Volver a jugar")
        # Ya no se juega ni se guarda nada.
        self.assertIsNone(self.guardada())
        self.comprobar_bloqueada(lista, self.el("Text1").get_attribute("value"))
        self.js("document.getElementById('Guardar').click(); document.getElementById('Command3').click()")
        self.assertEqual(self.lista(), lista)
        self.assertIsNone(self.guardada())

    def test_camino_ganador(self):
        self.nueva_partida()
        for o in CAMINO_GANADOR:
            self.orden(o)
        self.assertFalse(self.js("return document.getElementById('Form2').open"))
        self.el("Text1").send_keys("SALTAR")
        self.el("Text1").send_keys(Keys.ENTER)
        self.comprobar_ventana("Form2", VICTORIA_TITULAR, VICTORIA_PRINCIPIO)
        lista = self.lista()
        caja = self.el("Text1").get_attribute("value")
        self.capturar("final-victoria")
        self.comprobar_bloqueada(lista, caja)
        self.pulsar("Form2Command1")
        self.comprobar_acabada(lista)
        # Volver a jugar es empezar de nuevo.
        self.d.find_element(By.CSS_SELECTOR, "#Otra a").click()
        self.esperar(lambda: self.js("return document.getElementById('Otra').hidden && "
                                     "!document.getElementById('Form1').inert"), "no vuelve a empezar")
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)

    def derrota(self):
        # La sala 12 con el estado de quien llega a ella por el buen camino.
        self.nueva_partida(" 2  3  1  2  12  2  2  2  2\r\n")
        self.pulsar("Cargar")
        self.assertEqual(self.lista()[0], "- ACTO FINAL")
        self.orden("correr hacia el coche")
        self.comprobar_ventana("Form3", DERROTA_TITULAR, DERROTA_PRINCIPIO)
        self.js("localStorage.clear()")
        return self.lista()

    def test_final_fallido_con_fin(self):
        lista = self.derrota()
        self.capturar("final-derrota")
        self.pulsar("Form3Command1")
        self.comprobar_acabada(lista)

    def test_final_fallido_cerrando_la_ventana(self):
        casos = [
            ("el control de cerrar", lambda: self.pulsar("Form3Cerrar")),
            ("Escape", lambda: ActionChains(self.d).send_keys(Keys.ESCAPE).perform()),
        ]
        for nombre, cerrar in casos:
            with self.subTest(nombre):
                lista = self.derrota()
                cerrar()
                self.esperar(self.acabada, "no acaba")
                self.comprobar_acabada(lista)

    def test_escape_y_su_despedida(self):
        casos = [
            ("OK", lambda: self.pulsar("SalirOK")),
            ("Intro en OK", lambda: ActionChains(self.d).send_keys(Keys.ENTER).perform()),
            ("Escape otra vez", lambda: ActionChains(self.d).send_keys(Keys.ESCAPE).perform()),
        ]
        for nombre, cerrar in casos:
            with self.subTest(nombre):
                self.nueva_partida()
                self.orden("coger churro")
                self.el("Text1").send_keys("a medias")
                self.el("Text1").send_keys(Keys.ESCAPE)
                self.esperar(lambda: self.js("return document.getElementById('Salir').open"), "no sale la despedida")
                self.assertEqual(self.el("SalirTitulo").text, "Salir")
                self.assertEqual(self.el("SalirTexto").text, "¡Gracias por jugar!, y vuelva pronto")
                self.assertEqual(self.foco(), "SalirOK")
                self.assertEqual(self.el("SalirOK").text, "OK")
                self.comprobar_bloqueada(["Vale, he cogido un churro"], "a medias")
                if nombre == "OK":
                    self.capturar("despedida")
                self.assertEqual(self.foco(), "SalirOK")
                cerrar()
                self.esperar(self.acabada, "no acaba")
                self.comprobar_acabada(["Vale, he cogido un churro"])

    def test_fin_del_juego_y_fin_en_la_orden(self):
        casos = [
            ("botón", lambda: self.pulsar("Command4")),
            ("orden con FIN", lambda: self.orden("mirar el final")),
        ]
        for nombre, acabar in casos:
            with self.subTest(nombre):
                self.nueva_partida()
                self.orden("coger churro")
                acabar()
                self.assertFalse(self.js("return document.getElementById('Salir').open"))
                self.comprobar_acabada(["Vale, he cogido un churro"])



class Sesion(Pagina):
    """La sesión: recargar sigue donde estaba, deshacer, la transcripción y
    la partida nueva."""

    def aviso(self):
        return self.el("Aviso").text

    def test_recargar_sigue_donde_estaba(self):
        self.nueva_partida()
        self.orden("coger churro")
        self.orden("puerta")
        self.pulsar("Command3")
        dibujo = self.visible()
        esperada = (["> coger churro", "Vale, he cogido un churro", "> puerta"] + SALA2 +
                    ["> [OBJETOS ]", "- Llaves del coche", "- Churro"])
        self.assertEqual(self.transcripcion()[:3], SALA1_PRINCIPIO)
        self.assertEqual(self.transcripcion()[SALA1_LINEAS:], esperada)
        self.assertIsNone(self.guardada())

        self.cargar_pagina()
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.assertEqual(self.visible(), dibujo)
        self.assertEqual(self.transcripcion()[SALA1_LINEAS:], esperada)
        self.assertEqual(self.aviso(), "")
        # La partida guardada no se ha tocado.
        self.assertIsNone(self.guardada())
        # El historial de las flechas.
        self.el("Text1").send_keys(Keys.ARROW_UP)
        self.assertEqual(self.el("Text1").get_attribute("value"), "puerta")
        # Y los pasos: Control+Z en la caja deshace la última orden.
        self.el("Text1").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "puerta")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])

    def test_cada_evento_se_anade_una_vez_al_registro(self):
        # Cada turno deja detrás de lo que había sus líneas nuevas, y sólo
        # ellas: ni se pierde un evento ni se repite, y cada línea del juego
        # se guarda una sola vez.
        self.nueva_partida()
        for o in ["coger churro", "puerta", "norte", "mirar basura"]:
            self.orden(o)
        self.pulsar("Command3")
        self.esperar(lambda: self.js("return !Module.almacenDiferido.pendientes.size"), "no se escribe la sesión")
        renglones = self.js("return localStorage.getItem('zarpon.sesion')").split("\n")
        self.assertEqual(renglones[:2], ["zarpon-sesion 2", "trozos 0"])
        self.assertEqual(renglones[-1], "")
        eventos = [r.split("\t")[1:5] for r in renglones if r.startswith("E\t")]
        self.assertEqual(eventos, [["I", "-", "0", ""], ["O", "-", "0", "coger churro"], ["O", "-", "0", "puerta"],
                                   ["O", "-", "0", "norte"], ["O", "-", "0", "mirar basura"],
                                   ["B", "objetos", "0", ""]])
        textos = [r for r in renglones if r.startswith("T\t")]
        self.assertEqual(len(textos), len(set(textos)))
        self.assertIn("T\tVale, he cogido un churro", textos)
        # Y se retoma de ahí.
        self.cargar_pagina()
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro", "- Donuts"])

    def test_deshacer_hasta_el_principio(self):
        self.nueva_partida(" 0  0  0  0  3  2  0  0  0\r\n")
        self.orden("coger churro")
        self.pulsar("Cargar")
        self.assertEqual(self.lista()[:2], SALA3_PRINCIPIO)
        pasos = [
            ("antes de cargar", ["Vale, he cogido un churro"], ""),
            ("antes de coger el churro", None, "coger churro"),
        ]
        for nombre, lista, caja in pasos:
            with self.subTest(nombre):
                self.pulsar("Deshacer")
                if lista is None:
                    self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                    self.assertEqual(len(self.lista()), SALA1_LINEAS)
                else:
                    self.assertEqual(self.lista(), lista)
                self.assertEqual(self.el("Text1").get_attribute("value"), caja)
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche"])
        self.pulsar("Deshacer")
        self.assertEqual(self.lista(), ["- Llaves del coche"])
        self.assertEqual(self.aviso(), "No hay nada que deshacer.")

    def test_partida_nueva(self):
        self.nueva_partida()
        self.orden("coger churro")
        # Escape es que no.
        self.pulsar("NuevaPartida")
        self.esperar(lambda: self.js("return document.getElementById('Nueva').open"), "no pregunta")
        self.assertEqual(self.foco(), "NuevaSi")
        self.assertEqual(self.el("NuevaTitulo").text, "Nueva partida")
        ActionChains(self.d).send_keys(Keys.ESCAPE).perform()
        self.esperar(lambda: not self.js("return document.getElementById('Nueva').open"), "no se cierra")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.pulsar("NuevaPartida")
        self.pulsar("NuevaNo")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        # Sí: la sala 1, con transcripción nueva.
        self.pulsar("NuevaPartida")
        self.pulsar("NuevaSi")
        self.esperar(lambda: len(self.lista()) == SALA1_LINEAS, "no vuelve a la sala 1")
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        self.assertEqual(len(self.transcripcion()), SALA1_LINEAS)
        self.assertEqual(self.visible(), ["Image2"])
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche"])

    def test_partida_nueva_en_el_mismo_fotograma_que_una_orden(self):
        # La transcripción se escribe después de pintar: lo que aún esperaba
        # de la partida de antes no se cuela en la nueva.
        self.nueva_partida()
        self.js("var caja = document.getElementById('Text1');"
                "caja.value = 'coger churro';"
                "caja.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));"
                "document.getElementById('NuevaPartida').click();"
                "document.getElementById('NuevaSi').click();")
        transcripcion = self.transcripcion()
        self.assertEqual(transcripcion[:3], SALA1_PRINCIPIO)
        self.assertEqual(len(transcripcion), SALA1_LINEAS)

    def test_acabar_y_recargar_empieza_de_nuevo(self):
        casos = [
            ("Fin del juego", lambda: self.pulsar("Command4")),
            ("orden con FIN", lambda: self.orden("fin")),
            ("Escape", lambda: (self.el("Text1").send_keys(Keys.ESCAPE), self.pulsar("SalirOK"))),
        ]
        for nombre, acabar in casos:
            with self.subTest(nombre):
                self.nueva_partida()
                self.orden("coger churro")
                acabar()
                self.esperar(self.acabada, "no acaba")
                self.cargar_pagina()
                self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
                self.assertEqual(self.aviso(), "")
        with self.subTest("una ventana del final"):
            self.nueva_partida(" 2  3  1  2  12  2  2  2  2\r\n")
            self.pulsar("Cargar")
            self.orden("correr hacia el coche")
            self.esperar(lambda: self.js("return document.getElementById('Form3').open"), "no sale el final")
            self.assertEqual(self.transcripcion()[-2:][0], DERROTA_TITULAR)
            self.cargar_pagina()
            self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)

    def test_sesion_estropeada(self):
        # Desde un fichero del sitio: el juego, a medio arrancar, escribiría
        # su sesión encima de la estropeada.
        self.d.get(self.servidor_del_sitio.url + "manifest.webmanifest")
        self.js("localStorage.clear(); localStorage.setItem('zarpon.sesion', 'zarpon-sesion 1\\ntrozos 0\\nbasura\\n')")
        self.cargar_pagina()
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        self.assertEqual(self.aviso(), "No se ha podido retomar la partida anterior: empieza una nueva.")
        # La sesión nueva queda en su lugar.
        self.orden("coger churro")
        self.cargar_pagina()
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])

class DosPestanas(Pagina):
    """Dos pestañas del mismo sitio en el mismo navegador: sólo una escribe el
    registro de la sesión; la otra juega aparte, lo dice y puede quedárselo."""

    def setUp(self):
        self.primera = self.d.current_window_handle

    def tearDown(self):
        for pestana in self.d.window_handles:
            if pestana != self.primera:
                self.d.switch_to.window(pestana)
                self.d.close()
        self.d.switch_to.window(self.primera)

    def otra_pestana(self):
        self.d.switch_to.new_window("tab")
        self.cargar_pagina()
        return self.d.current_window_handle

    def a(self, pestana):
        self.d.switch_to.window(pestana)

    def registro(self):
        """Las claves de la sesión en el almacén, con lo que guardan, una vez
        escrito lo que la página deja para después de pintar."""
        self.esperar(lambda: self.js("var a = window.Module && Module.almacenDiferido;"
                                     "return !a || a.pendientes.size === 0"),
                     "la sesión se queda sin escribir tras pintar")
        return self.js("return Object.keys(localStorage).filter(k => k.startsWith('zarpon.')).sort()"
                       ".map(k => [k, localStorage.getItem(k)])")

    def barra(self):
        """El texto de la barra de la otra pestaña, o None si no está a la vista."""
        return self.js("var b = document.getElementById('OtraPestana');"
                       "return b.hidden ? null : document.getElementById('OtraPestanaTexto').textContent")

    def sin_fallos(self):
        self.assertTrue(self.js("var f = document.getElementById('Fallo'); return !f || f.hidden"))

    def test_la_segunda_juega_aparte(self):
        self.nueva_partida()
        a = self.primera
        self.orden("coger churro")
        self.assertIsNone(self.barra())
        guardado = self.registro()
        self.assertTrue(guardado)

        b = self.otra_pestana()
        self.assertEqual(self.barra(), REGISTRO_DE_OTRA)
        self.assertTrue(self.el("SeguirAqui").is_displayed())
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        # En la segunda se juega, pero el registro no se toca.
        self.orden("coger churro")
        self.orden("puerta")
        self.assertEqual(self.lista(), SALA2)
        self.pulsar("Deshacer")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.assertEqual(self.registro(), guardado)
        self.sin_fallos()

        # La primera sigue escribiendo la suya, y al recargarla vuelve sin
        # nada de la segunda.
        self.a(a)
        self.assertIsNone(self.barra())
        self.pulsar("Command3")
        self.assertNotEqual(self.registro(), guardado)
        self.cargar_pagina()
        self.assertIsNone(self.barra())
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.assertEqual(self.transcripcion()[SALA1_LINEAS:],
                         ["> coger churro", "Vale, he cogido un churro", "> [OBJETOS ]",
                          "- Llaves del coche", "- Churro"])
        self.assertEqual(self.aviso(), "")
        self.a(b)
        self.assertEqual(self.barra(), REGISTRO_DE_OTRA)
        self.sin_fallos()

    def test_seguir_aqui_y_volver(self):
        self.nueva_partida()
        a = self.primera
        self.orden("coger churro")
        self.orden("puerta")
        b = self.otra_pestana()
        self.orden("mirar")
        self.pulsar("SeguirAqui")
        # La segunda sigue la partida de la primera donde la dejó.
        self.esperar(lambda: self.barra() is None, "no se queda con la partida")
        self.assertEqual(self.lista(), SALA2)
        self.assertEqual(self.transcripcion()[SALA1_LINEAS:],
                         ["> coger churro", "Vale, he cogido un churro", "> puerta"] + SALA2)
        self.assertEqual(self.foco(), "Command3")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        guardado = self.registro()

        # La primera lo dice, sigue jugando en memoria y ya no escribe.
        self.a(a)
        self.esperar(lambda: self.barra() == REGISTRO_PERDIDO, "la primera no se entera")
        self.assertEqual(self.lista(), SALA2)
        self.orden("dar churro al policia")
        self.assertEqual(self.lista()[0], "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.")
        self.assertEqual(self.registro(), guardado)
        self.sin_fallos()

        # Recargar la segunda sigue su partida, la del registro, entera.
        self.a(b)
        self.cargar_pagina()
        self.assertIsNone(self.barra())
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        # Deshacer llega a lo jugado en la primera, y deja su orden en la caja.
        self.pulsar("Deshacer")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.assertEqual(self.el("Text1").get_attribute("value"), "puerta")
        self.el("Text1").send_keys(Keys.ENTER)

        # Y la primera la recupera, como la dejó la segunda.
        self.a(a)
        self.pulsar("SeguirAqui")
        self.esperar(lambda: self.barra() is None, "no vuelve a la primera")
        self.assertEqual(self.lista(), SALA2)
        self.assertEqual(self.transcripcion()[-len(SALA2) - 1:], ["> puerta"] + SALA2)
        self.a(b)
        self.esperar(lambda: self.barra() == REGISTRO_PERDIDO, "la segunda no se entera")
        self.sin_fallos()

    def test_cerrada_la_primera(self):
        self.nueva_partida()
        self.orden("coger churro")
        b = self.otra_pestana()
        self.assertEqual(self.barra(), REGISTRO_DE_OTRA)
        # Cerrada la que lo tenía, el registro queda libre para quien lo pida.
        self.a(self.primera)
        self.d.close()
        self.a(b)
        self.primera = b
        self.pulsar("SeguirAqui")
        self.esperar(lambda: self.barra() is None, "no se queda con la partida")
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])
        self.cargar_pagina()
        self.assertIsNone(self.barra())
        self.assertEqual(self.lista(), ["Vale, he cogido un churro"])

    def test_la_que_pierde_no_escribe_aunque_no_se_haya_enterado(self):
        # El cerrojo le cuenta a la primera que lo ha perdido más tarde, en
        # otra vuelta. Aquí, en esta pestaña, ese aviso se retiene hasta que
        # la prueba lo suelte: entre tanto la primera no sabe que lo ha
        # perdido, y juega un evento con el registro ya en la segunda.
        retener = self.d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.avisosRetenidos = [];
            var pedir = LockManager.prototype.request;
            LockManager.prototype.request = function () {
              return pedir.apply(this, arguments).catch(function (e) {
                return new Promise(function (_, seguir) { window.avisosRetenidos.push(function () { seguir(e); }); });
              });
            };"""})
        try:
            self.nueva_partida()
        finally:
            self.d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", retener)
        a = self.primera
        self.orden("coger churro")
        self.orden("puerta")
        ficha = self.js("return localStorage.getItem('registro.pestana')")
        self.assertTrue(ficha)

        b = self.otra_pestana()
        self.pulsar("SeguirAqui")
        self.esperar(lambda: self.barra() is None, "no se queda con la partida")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        guardado = self.registro()
        self.assertNotEqual(self.js("return localStorage.getItem('registro.pestana')"), ficha)

        self.a(a)
        # La primera ve ya la ficha de la segunda, y el aviso del cerrojo
        # sigue sin llegarle.
        self.esperar(lambda: self.js("return localStorage.getItem('registro.pestana')") != ficha,
                     "la primera no ve la ficha de la segunda")
        self.assertEqual(self.js("return window.avisosRetenidos.length"), 1)
        self.assertIsNone(self.barra())
        self.assertEqual(self.lista(), SALA2)
        # Un evento con el registro ya en la otra: no se escribe, y la
        # primera lo dice y sigue en memoria.
        self.orden("dar churro al policia")
        self.assertEqual(self.lista()[0], "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.")
        self.esperar(lambda: self.barra() == REGISTRO_PERDIDO, "la primera no dice que la ha perdido")
        self.assertEqual(self.registro(), guardado)
        self.assertEqual(self.js("return window.avisosRetenidos.length"), 1)
        # Cuando por fin llega el aviso del cerrojo, nada cambia.
        self.js("window.avisosRetenidos.splice(0).forEach(function (soltar) { soltar(); })")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche"])
        self.assertEqual(self.barra(), REGISTRO_PERDIDO)
        self.assertEqual(self.registro(), guardado)
        self.sin_fallos()

        # La segunda sigue escribiendo el suyo, y al recargarla vuelve sin
        # nada de la primera.
        self.a(b)
        self.assertIsNone(self.barra())
        self.cargar_pagina()
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.assertEqual(self.transcripcion()[-3:], ["> [OBJETOS ]", "- Llaves del coche", "- Churro"])
        self.sin_fallos()

    def aviso(self):
        return self.el("Aviso").text


class PartidaGuardada(Pagina):
    def test_guardar_recargar_cargar(self):
        self.nueva_partida()
        self.orden("coger churro")
        self.orden("puerta")
        self.pulsar("Guardar")
        self.assertEqual(self.lista(), ["Partida guardada"])
        self.assertEqual(self.guardada(), " 0  0  0  0  2  1  0  0  0\r\n")
        self.assertIn(self.visible(), (["Image1"], ["Image2"]))
        # Al recargar se sigue donde estaba; una partida nueva empieza en la
        # sala 1, y la guardada sigue ahí.
        self.cargar_pagina()
        self.assertEqual(self.lista(), ["Partida guardada"])
        self.pulsar("NuevaPartida")
        self.pulsar("NuevaSi")
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), SALA2)
        self.assertEqual(self.visible(), ["Image2"])
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
        self.orden("dar churro al policia")
        self.assertEqual(self.lista()[0], "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.")

    def test_cargar_partidas(self):
        casos = [
            # nombre, partida.dat, lista tras Cargar, OBJETOS después
            ("ninguna guardada", None, [CARGA_FALLIDA], ["- Llaves del coche"]),
            ("sólo tres valores", "1 2 3", [CARGA_FALLIDA], ["- Llaves del coche", "- Biblia"]),
            ("una letra", " 0  0  0  0  x  0  0  0  0\r\n", [CARGA_FALLIDA], ["- Llaves del coche"]),
            ("fuera de 16 bits", " 1  0  0  0  70000  0  0  0  0\r\n", [CARGA_FALLIDA], ["- Llaves del coche", "- Biblia"]),
            ("vacía", "", [CARGA_FALLIDA], ["- Llaves del coche"]),
            ("con comas", "0,0,0,0,2,1,0,0,0", SALA2, ["- Llaves del coche", "- Churro"]),
            ("en varias líneas", "0 0 0\n0 2 1\r\n0 0 0", SALA2, ["- Llaves del coche", "- Churro"]),
            ("sala que no existe", " 0  0  0  0  13  1  0  0  0\r\n", [], ["- Llaves del coche", "- Churro"]),
        ]
        for nombre, guardada, lista, objetos in casos:
            with self.subTest(nombre):
                self.nueva_partida(guardada)
                self.pulsar("Cargar")
                self.assertEqual(self.lista(), lista)
                self.pulsar("Command3")
                self.assertEqual(self.lista(), objetos)
                # Cargar no cambia lo guardado.
                self.assertEqual(self.guardada(), guardada)

    def test_descargar(self):
        carpeta = tempfile.mkdtemp(prefix="zarpon-descargas-")
        try:
            self.d.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": carpeta})
            self.nueva_partida()
            # La barra no dice que hay una partida guardada antes de guardarla.
            self.assertFalse(self.el("PartidasTexto").is_displayed())
            self.assertEqual(self.el("SinPartidaTexto").text, "Aún no hay ninguna partida guardada en este navegador")
            self.assertEqual(self.el("Descargar").get_attribute("aria-disabled"), "true")
            self.capturar("barra-sin-partida")
            self.pulsar("Descargar")
            self.assertEqual(self.el("Aviso").text, "No hay ninguna partida guardada en este navegador.")
            self.orden("coger churro")
            self.pulsar("Guardar")
            self.assertEqual(self.el("PartidasTexto").text, "Partida guardada en este navegador:")
            self.assertFalse(self.el("SinPartidaTexto").is_displayed())
            self.assertEqual(self.el("Descargar").get_attribute("aria-disabled"), "false")
            self.pulsar("Descargar")
            fichero = os.path.join(carpeta, "partida.dat")
            self.esperar(lambda: os.path.exists(fichero), "no se descarga")
            time.sleep(0.2)
            with open(fichero, "rb") as f:
                self.assertEqual(f.read(), b" 0  0  0  0  1  1  0  0  0\r\n")
            self.assertEqual(self.el("Aviso").text, "")
        finally:
            shutil.rmtree(carpeta, ignore_errors=True)

    def test_abrir_del_disco(self):
        carpeta = tempfile.mkdtemp(prefix="zarpon-abrir-")
        casos = [
            # nombre, contenido, lista, lo que queda guardado
            ("buena, como la escribe el juego", b" 0  0  0  0  2  1  0  0  0\r\n", SALA2,
             " 0  0  0  0  2  1  0  0  0\r\n"),
            ("buena, con comas y cola", b"0,0,0,0,3,2,1,0,0 y lo que sea\xff", SALA3_PRINCIPIO,
             " 0  0  0  0  3  2  1  0  0\r\n"),
            ("mala", b"hola", [CARGA_FALLIDA], " 0  0  0  0  1  1  0  0  0\r\n"),
            ("demasiado larga", b" " * 70000 + b"0 0 0 0 2 1 0 0 0", [CARGA_FALLIDA],
             " 0  0  0  0  1  1  0  0  0\r\n"),
        ]
        try:
            for nombre, contenido, lista, guardada in casos:
                with self.subTest(nombre):
                    self.nueva_partida(" 0  0  0  0  1  1  0  0  0\r\n")
                    ruta = os.path.join(carpeta, "partida.dat")
                    with open(ruta, "wb") as f:
                        f.write(contenido)
                    self.el("Fichero").send_keys(ruta)
                    self.esperar(lambda: self.lista()[:len(lista)] == lista, "no se abre")
                    self.assertEqual(self.lista()[:len(lista)], lista)
                    self.assertEqual(self.guardada(), guardada)
                    if lista == [CARGA_FALLIDA]:
                        # Un fichero malo no toca la partida en juego.
                        self.pulsar("Command3")
                        self.assertEqual(self.lista(), ["- Llaves del coche"])
        finally:
            shutil.rmtree(carpeta, ignore_errors=True)

    def test_abrir_mala_y_luego_buena(self):
        carpeta = tempfile.mkdtemp(prefix="zarpon-abrir-")
        ruta = os.path.join(carpeta, "partida.dat")

        def abrir(contenido, lista):
            with open(ruta, "wb") as f:
                f.write(contenido)
            self.el("Fichero").send_keys(ruta)
            self.esperar(lambda: self.lista() == lista, "no se abre")

        try:
            self.nueva_partida(" 0  0  0  0  2  1  0  0  0\r\n")
            abrir(b"hola", [CARGA_FALLIDA])
            # La guardada sigue cargándose después de un fichero malo.
            self.pulsar("Cargar")
            self.assertEqual(self.lista(), SALA2)
            self.pulsar("Command3")
            self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])
            abrir(b" 1  0  0  0  2  1  0  0  0\r\n", SALA2)
            self.pulsar("Command3")
            self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro", "- Biblia"])
            self.assertEqual(self.guardada(), " 1  0  0  0  2  1  0  0  0\r\n")
            # Se juega, y Cargar vuelve a la abierta.
            self.orden("dar churro al policia")
            self.assertEqual(self.lista()[0], "ZARPÓN: Toma el churro, mamarracho, y métetelo por donde te quepa.")
            self.pulsar("Cargar")
            self.assertEqual(self.lista(), SALA2)
            self.pulsar("Command3")
            self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro", "- Biblia"])
        finally:
            shutil.rmtree(carpeta, ignore_errors=True)

    def test_guardado_fallido_deja_la_anterior(self):
        anterior = " 0  0  0  0  2  1  0  0  0\r\n"
        self.nueva_partida(anterior)
        self.orden("coger churro")
        # El navegador se niega a guardar la partida, y sólo la partida.
        self.js("""
            var guardar = Storage.prototype.setItem;
            Storage.prototype.setItem = function (clave, valor) {
              if (clave === 'partida.dat') throw new DOMException('Sin sitio', 'QuotaExceededError');
              return guardar.call(this, clave, valor);
            };""")
        self.pulsar("Guardar")
        self.assertEqual(self.lista(), [GUARDADO_FALLIDO])
        self.assertEqual(self.guardada(), anterior)
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), SALA2)

    def test_almacenamiento_lleno(self):
        self.nueva_partida()
        self.orden("coger churro")
        # Lo de la orden se escribe tras pintar: si se escribiera con el
        # almacén ya lleno, haría sitio (la pantalla apuntada pasa de la sala
        # 1 entera a una línea) y la partida cabría.
        self.esperar(lambda: self.js("return !Module.almacenDiferido.pendientes.size"), "no se escribe la sesión")
        lleno = self.js("""
            var n = 0;
            for (var tam of [1 << 20, 1 << 16, 1 << 12, 256, 16, 1]) {
              var trozo = 'x'.repeat(tam);
              try { for (;;) localStorage.setItem('relleno' + n++, trozo); } catch (e) {}
            }
            try { localStorage.setItem('partida.dat', ' 0  0  0  0  1  1  0  0  0\\r\\n'); return false; }
            catch (e) { return true; }""")
        try:
            self.assertTrue(lleno, "el navegador no se ha llenado")
            self.pulsar("Guardar")
            self.assertEqual(self.lista(), [GUARDADO_FALLIDO])
            self.assertIsNone(self.guardada())
            # El juego sigue.
            self.orden("puerta")
            self.assertEqual(self.lista(), SALA2)
        finally:
            self.js("localStorage.clear()")


class SinAlmacenamiento(Pagina):
    """Un Chromium que no deja guardar datos a los sitios."""

    @classmethod
    def setUpClass(cls):
        cls.navegador = comun.abrir_chromium(comun.perfil_nuevo(),
                                             {"profile.default_content_setting_values.cookies": 2})

    @classmethod
    def tearDownClass(cls):
        cls.navegador.quit()

    def test_guardar_y_cargar_rechazados(self):
        self.d.get(self.servidor_del_sitio.url)
        self.cargar_pagina()
        self.assertTrue(self.js("try { localStorage.length; return false; } catch (e) { return true; }"))
        self.orden("coger churro")
        self.pulsar("Guardar")
        self.assertEqual(self.lista(), [GUARDADO_FALLIDO])
        self.pulsar("Cargar")
        self.assertEqual(self.lista(), [CARGA_FALLIDA])
        self.pulsar("Descargar")
        self.assertEqual(self.el("Aviso").text, "No hay ninguna partida guardada en este navegador.")
        self.pulsar("Command3")
        self.assertEqual(self.lista(), ["- Llaves del coche", "- Churro"])


class Pantallas(Pagina):
    def tearDown(self):
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # La página en un móvil, y en menos de 520 de alto, está en movil.py.
    def test_zoom_al_doble(self):
        # Al 200 % una ventana de 1280 × 1100 deja 640 × 550 de página.
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 640, "height": 550, "deviceScaleFactor": 2, "mobile": False})
        self.nueva_partida()
        self.assertCasi(self.rect("Form1"), (0, 0, 552, 514), "Form1")
        self.assertLessEqual(self.js("return document.documentElement.scrollWidth"), 640)
        self.assertTrue(self.js("return document.getElementById('Image2').currentSrc").endswith("/img/titulo@2x.webp"))
        # Se llega a todo con el teclado: el último botón se deja ver y pulsar.
        self.el("Command4").send_keys(Keys.NULL)
        self.pulsar("Acercade")
        self.assertEqual(self.visible(), ["Image3"])


class SinRed(Pagina):
    """Con su propio servidor del sitio, que apaga: en otro puerto, la página
    es de otro origen, con su almacén y su trabajador de servicio, y las
    demás pruebas no ven nada de esto."""

    def setUp(self):
        self.propio = comun.Servidor(ARGS.sitio)

    def tearDown(self):
        self.propio.apagar()

    @property
    def servidor_del_sitio(self):
        return self.propio

    def test_juega_sin_red(self):
        self.nueva_partida()
        self.assertTrue(self.d.execute_async_script(
            "var listo = arguments[0];"
            "navigator.serviceWorker.ready.then(() => listo(true), () => listo(false));"))
        self.cargar_pagina()
        self.esperar(lambda: self.js("return !!navigator.serviceWorker.controller"), "sin trabajador de servicio")
        self.dibujos_guardados("es")
        manifiesto = self.d.execute_async_script(
            "var listo = arguments[0]; fetch('manifest.webmanifest').then(r => r.json()).then(listo, () => listo(null));")
        self.assertEqual(manifiesto["name"], "El Zarpón")
        self.assertEqual([i["src"] for i in manifiesto["icons"]], ["img/icono.svg", "img/icono-256.png", "img/icono.png"])
        self.propio.apagar()
        self.cargar_pagina()
        self.assertEqual(self.lista()[:3], SALA1_PRINCIPIO)
        # Las tres letras de la página, cargadas de lo guardado. De la cursiva,
        # sólo lo ASCII, que es lo que llevan sus botones; lo demás, también
        # guardado, se carga si se pide.
        letras = ("return [...document.fonts].map(f => [f.family.replaceAll('\"', ''), f.style, f.weight, "
                  "f.unicodeRange, f.status])")
        self.esperar(lambda: all(l[4] in ("loaded", "error") for l in self.js(letras) if l[3] != "U+0-10FFFF" or
                                 l[1] != "italic"), "las letras no acaban de cargar")
        self.assertEqual(sorted(self.js(letras)), [["Liberation Sans", "italic", "400", "U+0-10FFFF", "unloaded"],
                                                   ["Liberation Sans", "italic", "400", "U+20-7E", "loaded"],
                                                   ["Liberation Sans", "normal", "400", "U+0-10FFFF", "loaded"],
                                                   ["Liberation Sans", "normal", "700", "U+0-10FFFF", "loaded"]])
        self.assertTrue(self.d.execute_async_script(
            "var listo = arguments[0];"
            "document.fonts.load('italic 13px \"Liberation Sans\"', 'ñ€').then("
            "  c => listo(c.some(f => f.unicodeRange === 'U+0-10FFFF' && f.status === 'loaded')), () => listo(false));"))
        self.assertTrue(self.js("var i = document.getElementById('Image2'); return i.complete && i.naturalWidth == 300"))
        self.orden("coger churro")
        self.pulsar("Acercade")
        self.esperar(lambda: self.js("var i = document.getElementById('Image3'); return i.complete && i.naturalWidth == 300"),
                     "la ayuda no se carga sin red")
        self.orden("puerta")
        self.assertEqual(self.lista(), SALA2)


def main():
    comun.principal(sys.modules[__name__])


if __name__ == "__main__":
    main()
