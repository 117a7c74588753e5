// Sala 12, el acto final: la primera orden que llega decide la partida.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"
#include "transcripciones/guion.h"

namespace zarpon::pruebas {
namespace {

constexpr std::string_view kSalidas =
    "Hay muchas salidas, pero tú ahora preocúpate del coche que quiere atropellarte ...";

// Así se llega del cuartel: sin biblia, con la revista entregada.
constexpr Estado EnElActoFinal(Valor churro = kYaNoLoTiene) {
    return {.Biblia = kYaNoLoTiene, .DarRevista = 2, .AlcantarillaAbierta = kAbierta, .Donuts = kYaNoLoTiene,
            .pantalla = kActoFinal, .churro = churro, .Dinero = kYaNoLoTiene, .Revista = kYaNoLoTiene,
            .Alicates = kYaNoLoTiene};
}

// La primera orden que llega a la sala decide: qué ventana se abre (o
// ninguna) y cuántas veces se acaba el programa.
struct Decision {
    const char* nombre;
    const char* orden;
    std::optional<Final> final;
    int terminaciones = 0;
    Estado antes = EnElActoFinal();
};

void PrintTo(const Decision& d, std::ostream* os) { *os << d.nombre; }

const Decision kDecisiones[] = {
    {"Saltar", "SALTAR", Final::Victoria},
    {"Salto", "salto", Final::Victoria},
    {"SaltarConMasPalabras", "saltar por encima del coche", Final::Victoria},
    {"PegarUnSalto", "Pegar un salto.", Final::Victoria},
    {"SaltoDentroDeOtraPalabra", "SOBRESALTO", Final::Victoria},
    {"MirarPierde", "MIRAR", Final::Derrota},
    {"UnaDireccionPierde", "NORTE", Final::Derrota},
    {"SalidasEscritoPierde", "SALIDAS", Final::Derrota},
    {"CorrerPierde", "CORRER", Final::Derrota},
    {"SaltaNoEsSaltar", "SALTA", Final::Derrota},
    {"LaOrdenVaciaPierde", "", Final::Derrota},
    {"MirarChurroSinChurroPierde", "MIRAR CHURRO", Final::Derrota},
    // FIN se mira antes que nada: el programa se acaba sin ventana.
    {"FinAcabaSinVentana", "FIN", std::nullopt, 1},
    {"FinGanaASaltar", "SALTAR AL FINAL", std::nullopt, 1},
    // Con el churro en la mano, mirarlo lo contesta la regla de antes de la
    // sala y la decisión sigue abierta.
    {"MirarChurroConChurroNoDecide", "MIRAR CHURRO", std::nullopt, 0, EnElActoFinal(kLoLleva)},
};

class Sala12 : public ::testing::TestWithParam<Decision> {};

TEST_P(Sala12, LaPrimeraOrdenDecide) {
    const Decision& d = GetParam();
    Partida p;
    p.Poner(d.antes);
    p.juego.Pulsar(Boton::Descripcion);
    const std::vector<std::string> enPantalla = p.frontal.lista;
    ASSERT_EQ(enPantalla.size(), 5u);

    p.Orden(d.orden);

    EXPECT_EQ(p.frontal.final, d.final);
    EXPECT_EQ(p.frontal.terminaciones, d.terminaciones);
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(d.antes));
    if (d.final) {
        // Detrás de la ventana todo sigue como estaba: la lista y la orden.
        EXPECT_EQ(p.frontal.lista, enPantalla);
        EXPECT_EQ(p.frontal.orden, d.orden);
    }
}

INSTANTIATE_TEST_SUITE_P(Ordenes, Sala12, ::testing::ValuesIn(kDecisiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala12Partida, TrasMirarElChurroAunSePuedeSaltar) {
    Partida p;
    p.Poner(EnElActoFinal(kLoLleva));
    EXPECT_EQ(p.Orden("MIRAR CHURRO"), std::vector<std::string>{"Está calentito y tiene sustansia ..."});
    EXPECT_FALSE(p.frontal.final.has_value());
    p.Orden("SALTAR");
    EXPECT_EQ(p.frontal.final, Final::Victoria);
}

// Los botones no son órdenes: ninguno decide, y después saltar sigue ganando.
struct Botones {
    const char* nombre;
    std::vector<Boton> pulsar;
    std::size_t lineas;
    std::string_view primera;
};

void PrintTo(const Botones& b, std::ostream* os) { *os << b.nombre; }

const Botones kBotones[] = {
    {"Descripcion", {Boton::Descripcion}, 5, "- ACTO FINAL"},
    {"Salidas", {Boton::Salidas}, 1, kSalidas},
    {"Objetos", {Boton::Objetos}, 1, "- Llaves del coche"},
    {"AyudaNoTocaLaLista", {Boton::Descripcion, Boton::Ayuda}, 5, "- ACTO FINAL"},
    {"GuardarYCargarVuelveADescribir", {Boton::Guardar, Boton::Cargar}, 5, "- ACTO FINAL"},
};

class Sala12Botones : public ::testing::TestWithParam<Botones> {};

TEST_P(Sala12Botones, NoDecidenNada) {
    const Botones& b = GetParam();
    // Cada fila guarda en su propia carpeta: ctest las lanza a la vez.
    const CarpetaTemporal carpeta;
    Partida p(carpeta.Fichero());
    p.Poner(EnElActoFinal());
    for (const Boton boton : b.pulsar) p.juego.Pulsar(boton);

    ASSERT_EQ(p.frontal.lista.size(), b.lineas);
    EXPECT_EQ(p.frontal.lista.front(), b.primera);
    EXPECT_FALSE(p.frontal.final.has_value());
    EXPECT_EQ(p.frontal.terminaciones, 0);
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnElActoFinal()));

    p.Orden("SALTAR");
    EXPECT_EQ(p.frontal.final, Final::Victoria);
}

INSTANTIATE_TEST_SUITE_P(Pulsados, Sala12Botones, ::testing::ValuesIn(kBotones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// De la calle al final, por el camino ganador: la sala en la que se queda el
// héroe tras cada una de sus últimas órdenes, de SUR a LANZAR BIBLIA.
TEST(Sala12Partida, DeLaCalleAlFinal) {
    const Valor salas[] = {
        kTioPenas,    kTioPenas,    kDeNuevoEnLaCalle, kGaraje,  kGaraje,  kEncarcelado,
        kEncarcelado, kEncarcelado, kCuartel,          kCuartel, kActoFinal,
    };
    const std::vector<std::string> camino = CaminoGanador();
    ASSERT_GT(camino.size(), std::size(salas));
    // Las últimas: las de la calle hasta el acto final, y SALTAR.
    const auto desde = camino.end() - static_cast<std::ptrdiff_t>(std::size(salas)) - 1;
    ASSERT_EQ(*desde, "SUR");
    Partida p;
    p.Poner({.AlcantarillaAbierta = kAbierta, .Donuts = kYaNoLoTiene, .pantalla = kDeNuevoEnLaCalle,
             .churro = kYaNoLoTiene, .Dinero = kLoLleva});
    for (std::size_t i = 0; i < std::size(salas); ++i) {
        const std::string& orden = desde[static_cast<std::ptrdiff_t>(i)];
        p.Orden(orden);
        ASSERT_EQ(p.estado().pantalla, salas[i]) << orden;
        ASSERT_FALSE(p.frontal.final.has_value()) << orden;
    }
    EXPECT_EQ(EstadoEnClaro(p.estado()), EstadoEnClaro(EnElActoFinal()));
    p.Orden(camino.back());
    EXPECT_EQ(p.frontal.final, Final::Victoria);
    EXPECT_EQ(p.frontal.terminaciones, 0);
}

TEST(Sala12Textos, DescripcionYSalidas) {
    Partida p;
    p.Poner(EnElActoFinal());
    p.juego.Pulsar(Boton::Descripcion);
    ASSERT_EQ(p.frontal.lista.size(), 5u);
    EXPECT_EQ(p.frontal.lista[0], "- ACTO FINAL");
    EXPECT_EQ(p.frontal.lista[1], "");
    for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(p.frontal.lista[i].empty()) << i;
    p.juego.Pulsar(Boton::Salidas);
    EXPECT_EQ(p.frontal.lista, std::vector<std::string>{std::string(kSalidas)});
}

}  // namespace
}  // namespace zarpon::pruebas
