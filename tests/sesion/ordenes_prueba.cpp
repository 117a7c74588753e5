// Las órdenes de la sesión: unas pocas líneas escritas enteras que no llegan
// a las reglas (AYUDA y DESHACER; en inglés HELP, UNDO, RESTART, AGAIN y G),
// con El Zarpón de verdad detrás. Cualquier otra línea va al juego como
// siempre.
#include "sesion/ordenes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carpeta.h"
#include "doble.h"
#include "mentira/vista_de_mentira.h"
#include "partida/partida.h"
#include "sesion/sesion.h"
#include "textos_esperados.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

using Lineas = std::vector<std::string>;

// Una partida guardada en el acto final, donde cualquier orden que no sea la
// buena pierde.
constexpr const char* kPartidaDelActoFinal = " 2  2  1  2  12  2  2  2  2\r\n";

// Desde dónde se escribe la línea.
enum class Desde {
    Churreria,              // la partida recién empezada
    PartidaDelActoFinal,    // tras cargar kPartidaDelActoFinal (Cargar Partida es un paso)
    CaminoHastaElActoFinal  // tras el camino ganador menos su última orden
};

// Cómo queda la lista tras la línea.
enum class Queda {
    LaDeAntes,        // como estaba justo antes de escribirla
    LaDelPrincipio,   // como estaba al empezar la partida, antes de `desde`
    LaDeLaSalaPrevia, // como estaba antes de la última orden del camino
    Estas             // las líneas de `lista`
};

struct Caso {
    const char* nombre;
    const char* lengua;  // su código en la tabla
    Desde desde;
    Lineas antes;  // órdenes escritas antes de la línea
    const char* linea;
    // Lo que queda.
    Valor pantalla;
    Valor churro;
    Imagen imagen;
    Queda queda;
    Lineas lista;          // con Queda::Estas
    Lineas historial;      // las últimas órdenes del historial de las flechas
    const char* evento;    // la primera línea del último evento de la transcripción
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// Con el reloj fijo, el dibujo al azar es siempre el retrato.
const Caso kCasos[] = {
    {"AyudaPulsaElBotonAyuda", "es", Desde::Churreria, {"coger churro"}, "ayuda", kChurreria, 1,
     Imagen::Ayuda, Queda::LaDeAntes, {}, {"coger churro", "ayuda"}, "> ayuda"},
    {"DeshacerSinMirarMayusculasNiBlancos", "es", Desde::Churreria, {"coger churro"}, "  DesHacer \t",
     kChurreria, 0, Imagen::Titulo, Queda::LaDelPrincipio, {}, {"coger churro"}, "> [Deshacer]"},
    {"DeshacerEnElActoFinalDeshaceYNoPierde", "es", Desde::PartidaDelActoFinal, {}, "deshacer",
     kChurreria, 0, Imagen::Titulo, Queda::Estas, esperado::descripcion::kChurreria, {}, "> [Deshacer]"},
    {"DeshacerAlLlegarAlActoFinalVuelveALaCelda", "es", Desde::CaminoHastaElActoFinal, {},
     "DESHACER", kCuartel, 2, Imagen::Retrato, Queda::LaDeLaSalaPrevia, {}, {"MIRAR CAMA", "LANZAR BIBLIA"},
     "> [Deshacer]"},
    {"AyudaConMasPalabrasVaALasReglas", "es", Desde::Churreria, {}, "ayuda por favor", kChurreria, 0,
     Imagen::Retrato, Queda::Estas, {"No puedo hacer eso, piensa otra cosa ..."}, {"ayuda por favor"},
     "> ayuda por favor"},
    {"EnCastellanoGNoEsOtraVez", "es", Desde::Churreria, {"mirar churro"}, "g", kChurreria, 0,
     Imagen::Retrato, Queda::Estas, {"No puedo hacer eso, piensa otra cosa ..."}, {"mirar churro", "g"}, "> g"},
    {"EnCastellanoNuevaPartidaVaALasReglas", "es", Desde::Churreria, {"coger churro"},
     "nueva partida", kChurreria, 1, Imagen::Retrato, Queda::Estas, {"No puedo hacer eso, piensa otra cosa ..."},
     {"coger churro", "nueva partida"}, "> nueva partida"},
    {"HelpPulsaElBotonAyuda", "en", Desde::Churreria, {"take churro"}, "HELP", kChurreria, 1,
     Imagen::Ayuda, Queda::LaDeAntes, {}, {"take churro", "HELP"}, "> HELP"},
    {"UndoDeshace", "en", Desde::Churreria, {"take churro"}, " undo ", kChurreria, 0, Imagen::Titulo,
     Queda::LaDelPrincipio, {}, {"take churro"}, nullptr},
    {"UndoEnElActoFinalDeshaceYNoPierde", "en", Desde::PartidaDelActoFinal, {}, "Undo", kChurreria, 0,
     Imagen::Titulo, Queda::LaDelPrincipio, {}, {}, nullptr},
    {"RestartEmpiezaDeNuevo", "en", Desde::Churreria, {"take churro", "door"}, "restart", kChurreria, 0,
     Imagen::Titulo, Queda::LaDelPrincipio, {}, {}, nullptr},
    {"AgainRepiteLaUltimaOrden", "en", Desde::Churreria, {"x churro"}, "again", kChurreria, 0,
     Imagen::Retrato, Queda::LaDeAntes, {}, {"x churro"}, "> x churro"},
    {"GRepiteLaUltimaOrdenAunqueHayaBotonesEnMedio", "en", Desde::Churreria, {"take churro", ":objetos"},
     "g", kChurreria, 1, Imagen::Retrato, Queda::Estas, {}, {"take churro"}, "> take churro"},
    {"AgainSinNadaQueRepetirVaALasReglas", "en", Desde::Churreria, {}, "again", kChurreria, 0,
     Imagen::Retrato, Queda::Estas, {}, {"again"}, "> again"},
    {"EnInglesAyudaVaALasReglas", "en", Desde::Churreria, {}, "ayuda", kChurreria, 0, Imagen::Retrato,
     Queda::Estas, {}, {"ayuda"}, "> ayuda"},
};

class OrdenesDeLaSesion : public testing::TestWithParam<Caso> {};

TEST_P(OrdenesDeLaSesion, HacenLoSuyoYLasDemasVanAlJuego) {
    const Caso& c = GetParam();
    CajonDeMentira cajon;
    CarpetaTemporal carpeta;
    partida::Fichero partida(carpeta.Fichero());
    RelojFijo reloj{HoraQueSaca(0, 2)};
    VistaDeMentira vista;
    const EnLengua lengua(LaLengua(c.lengua));
    sesion::Sesion sesion(vista, partida, cajon, reloj, lengua);
    sesion.Empezar();
    // Una línea que empieza por dos puntos es un botón (en estas pruebas).
    const auto escribir = [&](const std::string& orden) {
        if (const std::optional<Boton> boton = sesion::BotonDeOrden(orden)) {
            sesion.Pulsar(*boton);
            return;
        }
        vista.orden = orden;
        sesion.Intro(orden);
    };

    const Lineas alPrincipio = vista.lista;
    Lineas previa;
    if (c.desde == Desde::PartidaDelActoFinal) {
        std::ofstream(carpeta / "partida.dat", std::ios::binary) << kPartidaDelActoFinal;
        sesion.Pulsar(Boton::Cargar);
        ASSERT_EQ(sesion.estado().pantalla, kActoFinal);
    } else if (c.desde == Desde::CaminoHastaElActoFinal) {
        std::vector<std::string> camino = CaminoGanador();
        camino.pop_back();
        for (const std::string& orden : camino) {
            previa = vista.lista;
            escribir(orden);
        }
        ASSERT_EQ(sesion.estado().pantalla, kActoFinal);
    }
    for (const std::string& orden : c.antes) escribir(orden);
    const Lineas antes = vista.lista;

    escribir(c.linea);

    EXPECT_FALSE(vista.final.has_value());
    EXPECT_FALSE(sesion.terminada());
    EXPECT_EQ(sesion.estado().pantalla, c.pantalla);
    EXPECT_EQ(sesion.estado().churro, c.churro);
    EXPECT_EQ(vista.imagen, c.imagen);
    switch (c.queda) {
        case Queda::LaDeAntes: EXPECT_EQ(vista.lista, antes); break;
        case Queda::LaDelPrincipio: EXPECT_EQ(vista.lista, alPrincipio); break;
        case Queda::LaDeLaSalaPrevia: EXPECT_EQ(vista.lista, previa); break;
        case Queda::Estas:
            if (!c.lista.empty()) {
                EXPECT_EQ(vista.lista, c.lista);
            } else {
                // Fue a las reglas: lo que contestan no es lo de antes.
                EXPECT_NE(vista.lista, antes);
            }
            break;
    }
    const std::vector<std::string>& historial = sesion.historial().ordenes();
    ASSERT_GE(historial.size(), c.historial.size());
    EXPECT_EQ(Lineas(historial.end() - static_cast<std::ptrdiff_t>(c.historial.size()), historial.end()),
              c.historial);
    if (c.evento != nullptr) {
        const Lineas t = sesion.Transcripcion();
        auto ultimo = t.end();
        while (ultimo != t.begin() && !(ultimo - 1)->starts_with("> ")) --ultimo;
        ASSERT_NE(ultimo, t.begin());
        EXPECT_EQ(*(ultimo - 1), c.evento);
    }
}

INSTANTIATE_TEST_SUITE_P(Sesion, OrdenesDeLaSesion, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Las líneas de cada lengua: el castellano sólo tiene dos; el inglés las trae
// su catálogo.
TEST(OrdenesDeLaSesion, LasLineasDeCadaLengua) {
    using sesion::OrdenDeSesion;
    const struct {
        const char* nombre;
        const char* lengua;  // su código en la tabla
        OrdenDeSesion orden;
        Lineas lineas;
    } casos[] = {
        {"castellano, ayuda", "es", OrdenDeSesion::Ayuda, {"AYUDA"}},
        {"castellano, deshacer", "es", OrdenDeSesion::Deshacer, {"DESHACER"}},
        {"castellano, sin partida nueva", "es", OrdenDeSesion::NuevaPartida, {}},
        {"castellano, sin otra vez", "es", OrdenDeSesion::OtraVez, {}},
        {"inglés, ayuda", "en", OrdenDeSesion::Ayuda, {"HELP"}},
        {"inglés, deshacer", "en", OrdenDeSesion::Deshacer, {"UNDO"}},
        {"inglés, partida nueva", "en", OrdenDeSesion::NuevaPartida, {"RESTART"}},
        {"inglés, otra vez", "en", OrdenDeSesion::OtraVez, {"AGAIN", "G"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const EnLengua lengua(LaLengua(c.lengua));
        const idioma::Catalogo& catalogo = lengua.edicion().catalogo();
        EXPECT_EQ(sesion::LineasDe(c.orden, catalogo), c.lineas);
        for (const std::string& linea : c.lineas) EXPECT_EQ(sesion::OrdenDeSesionDe(linea, catalogo), c.orden);
    }
}

}  // namespace
}  // namespace zarpon::pruebas
