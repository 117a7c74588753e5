// Las flechas en la caja de órdenes de Form1 de verdad, tecla a tecla (la
// clase del historial tiene sus propias pruebas con la sesión).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "doble.h"
#include "ventana.h"

namespace zarpon::pruebas {
namespace {

// Las mismas flechas, por la ventana: lo que queda escrito en Text1.
struct Tecla {
    // Each value is one gesture that Pulsar turns into typing, a key or a click. Only Escribir
    // reads texto, so the other keys leave it at its "" default.
    enum Que { Escribir, Intro, Arriba, Abajo, ArribaConMayusculas, ArribaDelTecladoNumerico, Ayuda } que;
    const char* texto = "";
};

// The teclas are replayed in order on a fresh window, and caja is what Text1 must hold afterwards.
// nombre only labels the case in the trace of a failure.
struct CasoDeFlechas {
    const char* nombre;
    std::vector<Tecla> teclas;
    const char* caja;
};

using T = Tecla;

// Example: in abajo_pasada_la_ultima_devuelve_lo_de_a_medias, "mirar" is entered and "coger chu"
// is left half-typed. Up shows "mirar", and Down past the newest order brings back "coger chu". In
// la_misma_seguida_se_apunta_una_vez the entries are norte, mirar, mirar, but only norte and mirar
// are kept, so two Ups already reach "norte".
const CasoDeFlechas kCasosDeFlechas[] = {
    {"arriba_sin_ordenes_deja_la_caja", {{T::Escribir, "coger"}, {T::Arriba}}, "coger"},
    {"arriba_trae_la_ultima", {{T::Escribir, "mirar"}, {T::Intro}, {T::Arriba}}, "mirar"},
    {"arriba_dos_veces_la_penultima",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "coger churro"}, {T::Intro}, {T::Arriba}, {T::Arriba}},
     "mirar"},
    {"arriba_se_para_en_la_primera",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "norte"}, {T::Intro}, {T::Arriba}, {T::Arriba}, {T::Arriba}},
     "mirar"},
    {"abajo_trae_la_siguiente",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "norte"}, {T::Intro}, {T::Arriba}, {T::Arriba}, {T::Abajo}},
     "norte"},
    {"abajo_pasada_la_ultima_deja_la_caja_vacia",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Arriba}, {T::Abajo}},
     ""},
    {"abajo_pasada_la_ultima_devuelve_lo_de_a_medias",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "coger chu"}, {T::Arriba}, {T::Abajo}},
     "coger chu"},
    {"abajo_sin_recorrer_deja_la_caja",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "dar"}, {T::Abajo}},
     "dar"},
    {"intro_con_la_caja_vacia_no_se_apunta", {{T::Escribir, "mirar"}, {T::Intro}, {T::Intro}, {T::Arriba}}, "mirar"},
    {"solo_blancos_no_se_apuntan", {{T::Escribir, "   "}, {T::Intro}, {T::Arriba}}, ""},
    {"la_misma_seguida_se_apunta_una_vez",
     {{T::Escribir, "norte"}, {T::Intro}, {T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "mirar"}, {T::Intro},
      {T::Arriba}, {T::Arriba}},
     "norte"},
    {"la_recuperada_se_juega_y_se_apunta_al_final",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "norte"}, {T::Intro}, {T::Arriba}, {T::Arriba}, {T::Intro},
      {T::Arriba}, {T::Arriba}},
     "norte"},
    {"la_ayuda_vacia_la_caja_y_se_vuelve_a_empezar_por_abajo",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "norte"}, {T::Intro}, {T::Arriba}, {T::Arriba}, {T::Ayuda},
      {T::Arriba}},
     "norte"},
    {"con_mayusculas_la_flecha_no_es_del_historial",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::Escribir, "ab"}, {T::ArribaConMayusculas}},
     "ab"},
    {"la_flecha_del_teclado_numerico_tambien_vale",
     {{T::Escribir, "mirar"}, {T::Intro}, {T::ArribaDelTecladoNumerico}},
     "mirar"},
};

// Turns one Tecla into what reaches the window. The box is looked up first because the Ayuda case
// has to give it the focus back.
void Pulsar(Ventana& v, const Tecla& t) {
    auto* caja = v.Control<QLineEdit>("Text1");
    switch (t.que) {
        case T::Escribir:
            v.Escribir(t.texto);
            return;
        case T::Intro:
            v.Tecla(Qt::Key_Return);
            return;
        case T::Arriba:
            v.Tecla(Qt::Key_Up);
            return;
        case T::Abajo:
            v.Tecla(Qt::Key_Down);
            return;
        case T::ArribaConMayusculas:
            // Shift+Up and keypad Up are clicked straight on the window handle with their
            // modifier, because the v.Tecla calls in this file pass only a key.
            QTest::keyClick(v.form.windowHandle(), Qt::Key_Up, Qt::ShiftModifier);
            return;
        case T::ArribaDelTecladoNumerico:
            QTest::keyClick(v.form.windowHandle(), Qt::Key_Up, Qt::KeypadModifier);
            return;
        // Clicking Help takes the focus to the button, so the focus is put back on Text1. Without
        // that, the later arrows of the case would not reach the box.
        case T::Ayuda:
            v.Pulsar("Acercade");
            caja->setFocus();
            return;
    }
}

// Each case gets its own Ventana so that no history carries over from the case before. Text1 is
// focused before the first key, and salidas must stay 0 because no key in these cases may close
// the game.
TEST(HistorialEnLaVentana, LasFlechasDejanEnLaCajaLaOrdenQueToca) {
    for (const CasoDeFlechas& c : kCasosDeFlechas) {
        SCOPED_TRACE(c.nombre);
        Ventana v;
        v.Mostrar();
        v.Control("Text1")->setFocus();
        for (const Tecla& t : c.teclas) Pulsar(v, t);
        EXPECT_EQ(v.Orden(), c.caja);
        EXPECT_EQ(v.salidas, 0);
    }
}

// One order is played with a clock that makes Intro show the portrait, and the list and session
// state are kept. The clock is then switched so that any extra turn would show the title card
// instead. Up, Down, Up ends back on "mirar": the first Up shows it, Down goes past it to the
// empty box, and Up shows it again.
TEST(HistorialEnLaVentana, LasFlechasNoJueganTurnoNiCambianElDibujo) {
    Ventana v;
    v.hora = HoraQueSaca(0, 2);  // Intro enseña el retrato
    v.Mostrar();
    v.Escribir("mirar");
    v.Tecla(Qt::Key_Return);
    const Lineas lista = v.Lista();
    const Estado estado = v.form.sesion().estado();
    v.hora = HoraQueSaca(1, 2);  // un turno de más enseñaría el cartel
    for (Qt::Key flecha : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) v.Tecla(flecha);
    EXPECT_EQ(v.Orden(), "mirar");
    EXPECT_EQ(v.Lista(), lista);
    EXPECT_EQ(v.form.sesion().estado(), estado);
    EXPECT_EQ(v.DibujoVisible(), Imagen::Retrato);
    EXPECT_EQ(QApplication::focusWidget(), v.Control("Text1")) << "las flechas no mueven el foco";
}

// Runs in an empty folder, so anything the window writes can be seen there.
class HistorialSinFicheros : public EnCarpetaVacia {};

// The inner block destroys the window before the folder is listed, so files written on closing are
// counted too. The listing includes hidden entries, so any file at all fails the test, and its
// names are printed.
TEST_F(HistorialSinFicheros, JugarYRecorrerNoEscribeNada) {
    {
        Ventana v;
        v.Mostrar();
        for (const char* orden : {"mirar", "coger churro", "norte"}) {
            v.Escribir(orden);
            v.Tecla(Qt::Key_Return);
        }
        v.Tecla(Qt::Key_Up);
        v.Tecla(Qt::Key_Up);
        // With three orders sent, two Ups land on the middle one.
        ASSERT_EQ(v.Orden(), "coger churro");
    }
    const QStringList hay = QDir(carpeta_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(hay.isEmpty()) << hay.join(QLatin1String(", ")).toStdString();
}

}  // namespace
}  // namespace zarpon::pruebas
