// Sala 6, caminando por la alcantarilla: la tapa de la salida sólo se abre a
// golpes, y todo lo demás que se le haga a la alcantarilla no sirve de nada.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ayudas.h"
#include "doble.h"
#include "mundo/mundo.h"

namespace zarpon::pruebas {
namespace {

// Llegó dando los donuts a la rata.
constexpr Estado Camino(Valor pantalla = kCaminoAlcantarilla) {
    return {.AlcantarillaAbierta = kAbierta, .Donuts = kYaNoLoTiene, .pantalla = pantalla, .churro = kYaNoLoTiene,
            .Dinero = kLoLleva};
}

const CasoRegla kCasos[] = {
    // a golpes sí
    {"GolpearAlcantarilla", Camino(), "GOLPEAR ALCANTARILLA", LaRegla("golpear la tapa"), Camino(kDeNuevoEnLaCalle)},
    {"EmpujarLaAlcantarilla", Camino(), "EMPUJAR LA ALCANTARILLA", LaRegla("golpear la tapa"), Camino(kDeNuevoEnLaCalle)},
    {"PegarALaAlcantarilla", Camino(), "pegar a la alcantarilla", LaRegla("golpear la tapa"), Camino(kDeNuevoEnLaCalle)},
    // a buenas no
    {"AbrirAlcantarilla", Camino(), "ABRIR ALCANTARILLA", LaRegla("la alcantarilla"), Camino()},
    {"AbrirLaAlcantarillaComoDicenLasSalidas", Camino(), "abrir la alcantarilla.", LaRegla("la alcantarilla"), Camino()},
    {"MirarAlcantarilla", Camino(), "MIRAR ALCANTARILLA", LaRegla("la alcantarilla"), Camino()},
    {"AlcantarillaGolpearAlFinal", Camino(), "ALCANTARILLA GOLPEAR", LaRegla("la alcantarilla"), Camino()},
    // La cola común
    {"GolpearTapa", Camino(), "GOLPEAR TAPA", kNoEntiendo, Camino()},
    {"VolverAtras", Camino(), "volver atrás", kMirarGenerico, Camino()},
};

// Lo que escribe cada regla de la sala, copiado a mano.
const TextosDeLaSala kLoQueEscriben = {
    // a golpes, con la calle debajo
    DiceYPasa("golpear la tapa", {
        "Mira que sabía yo que de un golpetazo la abriría ...",
        "",
    }),
    // a buenas no
    Dice("la alcantarilla", {"Parece que a buenas no voy a poder abrir la alcantarilla."}),
};

class Sala06Reglas : public ::testing::TestWithParam<CasoRegla> {};

TEST_P(Sala06Reglas, ContestaQuienTocaYDejaElEstado) {
    const CasoRegla& c = GetParam();
    Partida p;
    p.hora = HoraQueSaca(0, 4);
    p.Poner(c.antes);
    EXPECT_EQ(p.Orden(c.orden), Esperadas(kLoQueEscriben, c.respuesta, c.despues));
    EXPECT_EQ(p.estado(), c.despues) << "pantalla " << p.estado().pantalla;
}

INSTANTIATE_TEST_SUITE_P(Camino, Sala06Reglas, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Sala06, ElGolpetazoDejaSuLineaUnBlancoYLaCalleDebajo) {
    Partida p;
    p.Poner(Camino());
    const Lineas lista = p.Orden("golpear la alcantarilla");
    const Lineas& calle = esperado::descripcion::kDeNuevoEnLaCalle;
    ASSERT_EQ(lista.size(), 22u);
    EXPECT_EQ(lista[0], "Mira que sabía yo que de un golpetazo la abriría ...");
    EXPECT_EQ(lista[1], "");
    EXPECT_EQ(Lineas(lista.begin() + 2, lista.end()), calle);
}

TEST(Sala06, ABuenasNoSeAbre) {
    Partida p;
    p.Poner(Camino());
    EXPECT_EQ(p.Orden("abrir alcantarilla"), Lineas{"Parece que a buenas no voy a poder abrir la alcantarilla."});
}

TEST(Sala06, DescripcionYSalidas) {
    EXPECT_EQ(DescripcionDe(Camino()), esperado::descripcion::kCaminoAlcantarilla);
    EXPECT_EQ(SalidasDe(Camino()), Lineas{"La única salida es ABRIR LA ALCANTARILLA."});
}

// De una partida nueva hasta salir de la alcantarilla, orden a orden, por el
// camino que lleva a ganar.
struct Paso {
    const char* orden;
    Valor pantalla;
};

TEST(Sala06, DesdeLaChurreriaHastaSalirDeLaAlcantarilla) {
    const Paso pasos[] = {
        {"COGER CHURRO", kChurreria},
        {"PUERTA", kCalle},
        {"DAR CHURRO POLICIA", kBanco},
        {"COGER DINERO", kBanco},
        {"PUERTA", kCalle},
        {"NORTE", kCallejon},
        {"MIRAR BASURA", kCallejon},
        {"DINERO RANURA", kCallejon},
        {"ENTRAR ALCANTARILLA", kAlcantarilla},
        {"DONUTS RATA", kCaminoAlcantarilla},
        {"GOLPEAR ALCANTARILLA", kDeNuevoEnLaCalle},
    };
    Partida p;
    for (const Paso& paso : pasos) {
        p.Orden(paso.orden);
        ASSERT_EQ(p.estado().pantalla, paso.pantalla) << paso.orden;
    }
    EXPECT_EQ(p.estado(), Camino(kDeNuevoEnLaCalle));
}

}  // namespace
}  // namespace zarpon::pruebas
