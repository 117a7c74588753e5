#!/usr/bin/python3
# Una lengua nueva es su catálogo y una fila en la tabla de las lenguas: el
# sitio de pruebas (sitio-seudo, el de siempre con la seudolengua como
# tercera fila) en un Chromium sin pantalla. La página la elige por la
# dirección, la pinta antes de que llegue el juego, la ofrece en la barra
# junto a las otras dos, se pasa a ella con su enlace a media partida y se
# gana la partida en ella.
#
# Uso: /usr/bin/python3 tercera_lengua.py --sitio build-web/sitio-seudo --capturas build-web/capturas [Clase...]
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import comun  # noqa: E402
from comun import Pagina  # noqa: E402

ARGS = None

# Las órdenes de la transcripción 01, de la churrería a la victoria: en
# castellano, que la seudolengua no traduce los patrones.
CAMINO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "transcripciones",
                      "01_camino_ganador.txt")


def camino_ganador():
    with open(CAMINO, encoding="utf-8") as f:
        return [l[2:].rstrip("\n") for l in f if l.startswith("> ")]


def setUpModule():
    comun.abrir_compartidos(ARGS.sitio, ARGS.capturas)


def tearDownModule():
    comun.cerrar_compartidos()


class TerceraLengua(Pagina):
    def enlaces(self):
        return self.js("return [...document.querySelectorAll('#Idiomas a')].map(a => [a.id, a.hreflang, a.textContent])")

    def abrir_limpia(self, sufijo):
        self.d.get(self.servidor_del_sitio.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        self.abrir(self.servidor_del_sitio.url + sufijo)

    def test_la_direccion_la_elige_y_se_gana_en_ella(self):
        self.abrir_limpia("?idioma=seudo")
        self.assertEqual(self.js("return document.documentElement.lang"), "seudo")
        self.assertEqual(self.lista()[0], "⟦- LA CHURRERÍA.⟧")
        self.assertEqual(self.js("return document.getElementById('Command3').textContent"), "⟦OBJETOS ⟧")
        self.assertEqual(self.enlaces(), [["Idioma", "es", "Español"], ["Idioma-en", "en", "English"]])
        for orden in camino_ganador():
            self.orden(orden)
        self.esperar(lambda: self.js("return document.getElementById('Form2').open"), "no se abre la victoria")
        self.assertEqual(self.el("Form2Label1").text, "⟦¡Enhorabuena, te has pasado el juego!⟧")

    def test_su_enlace_la_pone_a_media_partida(self):
        self.abrir_limpia("?idioma=es")
        self.assertEqual(self.enlaces(), [["Idioma", "en", "English"], ["Idioma-seudo", "seudo", "⟦Seudo⟧"]])
        self.orden("coger churro")
        self.esperar(lambda: self.lista()[-1:] == ["Vale, he cogido un churro"], "no se coge el churro")
        self.pulsar("Idioma-seudo")
        self.esperar(lambda: self.js("return document.documentElement.lang") == "seudo", "no pasa a la seudolengua")
        self.assertEqual(self.js("return document.getElementById('Command3').textContent"), "⟦OBJETOS ⟧")
        self.assertEqual(self.lista()[0], "⟦- LA CHURRERÍA.⟧")
        self.assertEqual(self.enlaces(), [["Idioma", "es", "Español"], ["Idioma-en", "en", "English"]])
        self.orden("puerta")
        self.esperar(lambda: self.lista()[:1] == ["⟦- EN LA CALLE.⟧"], "la calle no sale en la seudolengua")

    def test_se_pinta_antes_de_que_llegue_el_juego(self):
        # Como en las lenguas del juego: la primera visita en la seudolengua,
        # con su sala 1 y sus textos, pintada antes de que llegue el juego y
        # tal como la pinta él.
        self.d.get(self.servidor_del_sitio.url + "manifest.webmanifest")
        self.js("localStorage.clear()")
        (antes,), (despues,) = self.antes_y_con_juego(self.servidor_del_sitio.url + "?idioma=seudo", comun.VISTA)
        self.assertEqual(self.lista()[0], "⟦- LA CHURRERÍA.⟧")
        self.assertIn(["LI", "", {}, "⟦- LA CHURRERÍA.⟧", None], antes)
        self.assertIn(["BUTTON", "Command3", {"type": "button", "id": "Command3", "aria-label": "⟦OBJETOS ⟧",
                                              "aria-description": "⟦Dice lo que llevas encima.⟧"}, "⟦OBJETOS ⟧", None],
                      antes)
        self.comparar_vistas(antes, despues)


def main():
    comun.principal(sys.modules[__name__])


if __name__ == "__main__":
    main()
